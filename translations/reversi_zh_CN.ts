<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="zh_TW">
<context>
    <name>BoardSpeech</name>
    <message>
        <source>空</source>
        <translation>空</translation>
    </message>
    <message>
        <source>白</source>
        <translation>白</translation>
    </message>
    <message>
        <source>黑</source>
        <translation>黑</translation>
    </message>
    <message>
        <source>棋盤，%1 x %1</source>
        <translation>棋盘，%1 x %1</translation>
    </message>
    <message>
        <source>可下</source>
        <translation>可下</translation>
    </message>
    <message>
        <source>最後一手</source>
        <translation>最后一手</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>，</source>
        <translation>，</translation>
    </message>
</context>
<context>
    <name>GameDialogs</name>
    <message>
        <source>思考時間</source>
        <translation>思考时间</translation>
    </message>
    <message>
        <source>電腦每一步思考的秒數（0：依搜尋深度）：</source>
        <translation>电脑每一步思考的秒数（0：按搜索深度）：</translation>
    </message>
    <message>
        <source>完美終盤</source>
        <translation>完美终盘</translation>
    </message>
    <message>
        <source>剩下幾個空格時電腦改以精確計算下完（0：不使用）：</source>
        <translation>剩下几个空格时电脑改以精确计算下完（0：不使用）：</translation>
    </message>
    <message>
        <source>關於黑白棋</source>
        <translation>关于黑白棋</translation>
    </message>
    <message>
        <source>&lt;h3&gt;黑白棋 %1&lt;/h3&gt;&lt;p&gt;在 4 到 20 格見方的棋盤上與電腦對弈，或讓兩台電腦透過網路對戰。&lt;/p&gt;&lt;p&gt;&lt;b&gt;規則：&lt;/b&gt;黑白雙方輪流下子。新下的子要和己方的另一子夾住對方一子以上（橫、直、斜皆可），被夾住的子全部翻成己方的顏色。沒有可下的位置時必須 PASS。雙方都不能下時棋局結束，子多的一方獲勝。&lt;/p&gt;&lt;p&gt;以 MIT 授權條款發行。&lt;/p&gt;</source>
        <translation>&lt;h3&gt;黑白棋 %1&lt;/h3&gt;&lt;p&gt;在 4 到 20 格见方的棋盘上与电脑对弈，或让两台电脑通过网络对战。&lt;/p&gt;&lt;p&gt;&lt;b&gt;规则：&lt;/b&gt;黑白双方轮流落子。新下的棋子要和己方的另一枚棋子夹住对方一枚以上的棋子（横、竖、斜均可），被夹住的棋子全部翻成己方的颜色。没有可下的位置时必须 PASS。双方都不能下时棋局结束，棋子多的一方获胜。&lt;/p&gt;&lt;p&gt;以 MIT 许可证发布。&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>GameMenus</name>
    <message>
        <source>遊戲(&amp;G)</source>
        <translation>游戏(&amp;G)</translation>
    </message>
    <message>
        <source>新局(&amp;N)</source>
        <translation>新局(&amp;N)</translation>
    </message>
    <message>
        <source>開啟棋譜(&amp;O)…</source>
        <translation>打开棋谱(&amp;O)…</translation>
    </message>
    <message>
        <source>檔案中的其他棋局(&amp;F)…</source>
        <translation>文件中的其他棋局(&amp;F)…</translation>
    </message>
    <message>
        <source>儲存棋譜(&amp;S)</source>
        <translation>保存棋谱(&amp;S)</translation>
    </message>
    <message>
        <source>另存棋譜(&amp;A)…</source>
        <translation>棋谱另存为(&amp;A)…</translation>
    </message>
    <message>
        <source>悔棋(&amp;U)</source>
        <translation>悔棋(&amp;U)</translation>
    </message>
    <message>
        <source>重下(&amp;R)</source>
        <translation>重下(&amp;R)</translation>
    </message>
    <message>
        <source>提示(&amp;H)</source>
        <translation>提示(&amp;H)</translation>
    </message>
    <message>
        <source>思考時間(&amp;T)…</source>
        <translation>思考时间(&amp;T)…</translation>
    </message>
    <message>
        <source>完美終盤(&amp;E)…</source>
        <translation>完美终盘(&amp;E)…</translation>
    </message>
    <message>
        <source>棋力(&amp;L)</source>
        <translation>棋力(&amp;L)</translation>
    </message>
    <message>
        <source>設計(&amp;C)</source>
        <translation>经典(&amp;C)</translation>
    </message>
    <message>
        <source>強(&amp;S)</source>
        <translation>强(&amp;S)</translation>
    </message>
    <message>
        <source>由我下網路對戰(&amp;I)</source>
        <translation>由我下网络对战(&amp;I)</translation>
    </message>
    <message>
        <source>放棄未存的棋局前先問我(&amp;K)</source>
        <translation>放弃未保存的棋局前先询问(&amp;K)</translation>
    </message>
    <message>
        <source>結束(&amp;Q)</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>編輯(&amp;E)</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>複製棋譜(&amp;C)</source>
        <translation>复制棋谱(&amp;C)</translation>
    </message>
    <message>
        <source>貼上棋譜(&amp;P)</source>
        <translation>粘贴棋谱(&amp;P)</translation>
    </message>
    <message>
        <source>擺放棋子(&amp;S)…</source>
        <translation>摆放棋子(&amp;S)…</translation>
    </message>
    <message>
        <source>檢視(&amp;V)</source>
        <translation>查看(&amp;V)</translation>
    </message>
    <message>
        <source>顯示合法棋步(&amp;L)</source>
        <translation>显示可下的位置(&amp;L)</translation>
    </message>
    <message>
        <source>標示最後一手(&amp;M)</source>
        <translation>标记最后一手(&amp;M)</translation>
    </message>
    <message>
        <source>分析(&amp;A)</source>
        <translation>分析(&amp;A)</translation>
    </message>
    <message>
        <source>棋譜(&amp;R)</source>
        <translation>棋谱(&amp;R)</translation>
    </message>
    <message>
        <source>局勢圖(&amp;G)</source>
        <translation>局势图(&amp;G)</translation>
    </message>
    <message>
        <source>說明(&amp;H)</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>關於黑白棋(&amp;A)</source>
        <translation>关于黑白棋(&amp;A)</translation>
    </message>
    <message>
        <source>PASS(&amp;P)</source>
        <translation>PASS(&amp;P)</translation>
    </message>
</context>
<context>
    <name>MatchErrorText</name>
    <message>
        <source>對方傳來的棋步 (%1, %2) 不在 %3 x %3 的棋盤上，已略過。請兩邊重新開始對戰。</source>
        <translation>对方传来的棋步 (%1, %2) 不在 %3 x %3 的棋盘上，已忽略。请双方重新开始对战。</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>黑白棋</source>
        <translation>黑白棋</translation>
    </message>
</context>
<context>
    <name>RecordNames</name>
    <message>
        <source>玩家</source>
        <translation>玩家</translation>
    </message>
    <message>
        <source>電腦，每步 %1 秒</source>
        <translation>电脑，每步 %1 秒</translation>
    </message>
    <message>
        <source>電腦，深度 %1</source>
        <translation>电脑，深度 %1</translation>
    </message>
    <message>
        <source>，完美終盤 %1 空格</source>
        <translation>，完美终盘 %1 空格</translation>
    </message>
</context>
<context>
    <name>ScoreText</name>
    <message>
        <source>評估:精確 %1</source>
        <translation>评估:精确 %1</translation>
    </message>
    <message>
        <source>評估:%1（深度 %2）</source>
        <translation>评估:%1（深度 %2）</translation>
    </message>
    <message>
        <source>評估:%1</source>
        <translation>评估:%1</translation>
    </message>
    <message>
        <source>提示：%1（精確 %2）</source>
        <translation>提示：%1（精确 %2）</translation>
    </message>
    <message>
        <source>提示：%1（評估 %2，深度 %3）</source>
        <translation>提示：%1（评估 %2，深度 %3）</translation>
    </message>
    <message>
        <source>提示：%1（評估 %2）</source>
        <translation>提示：%1（评估 %2）</translation>
    </message>
</context>
<context>
    <name>SocketErrorText</name>
    <message>
        <source>沒有對方主機的位址：請在「對方主機IP」欄填入 Server 的 IP 位址或主機名稱，再按一次「電腦對戰(Client)」。</source>
        <translation>没有对方主机的地址：请在“对方主机IP”栏填入 Server 的 IP 地址或主机名，再按一次“电脑对战(Client)”。</translation>
    </message>
    <message>
        <source>已經連著 %1，不能改連 %2：目前的連線還在。要連別台主機，請等 Server 結束這個連線（Server 再按一次「電腦對戰(Server)」）後再試。</source>
        <translation>已经连着 %1，不能改连 %2：当前的连接还在。要连接别的主机，请等 Server 结束这个连接（Server 再按一次“电脑对战(Server)”）后再试。</translation>
    </message>
    <message>
        <source>和 %1 的連線出錯（%2），連線已關閉。請兩邊重新開始對戰。</source>
        <translation>与 %1 的连接出错（%2），连接已关闭。请双方重新开始对战。</translation>
    </message>
    <message>
        <source>連接埠 %1</source>
        <translation>端口 %1</translation>
    </message>
    <message>
        <source>位址 %1 的連接埠 %2</source>
        <translation>地址 %1 的端口 %2</translation>
    </message>
    <message>
        <source>無法在%1 上等待連線：</source>
        <translation>无法在%1 上等待连接：</translation>
    </message>
    <message>
        <source>權限不足。一般使用者不能使用 1024 以下的連接埠，請用 --port 選項改用其他連接埠（例如 --port 10000），兩邊要用同一個。（%1）</source>
        <translation>权限不足。普通用户不能使用 1024 以下的端口，请用 --port 选项改用其他端口（例如 --port 10000），两边要用同一个。（%1）</translation>
    </message>
    <message>
        <source>這個連接埠已經有程式在用，也許是另一個已在等待連線的本程式。請先結束那個程式，或用 --port 選項改用其他連接埠，兩邊要用同一個。（%1）</source>
        <translation>这个端口已经有程序在用，也许是另一个已在等待连接的本程序。请先退出那个程序，或用 --port 选项改用其他端口，两边要用同一个。（%1）</translation>
    </message>
    <message>
        <source>%1 不是這台電腦的位址。請用 --listen 選項改填這台電腦自己的位址（例如 127.0.0.1 只讓本機連線），或不用 --listen，在所有位址上等待連線。（%2）</source>
        <translation>%1 不是这台电脑的地址。请用 --listen 选项改填这台电脑自己的地址（例如 127.0.0.1 只让本机连接），或不用 --listen，在所有地址上等待连接。（%2）</translation>
    </message>
    <message>
        <source>這台電腦不能用 %1 這種位址，也許沒有開啟 IPv6。請用 --listen 選項改填 IPv4 位址，或不用 --listen。（%2）</source>
        <translation>这台电脑不能用 %1 这种地址，也许没有启用 IPv6。请用 --listen 选项改填 IPv4 地址，或不用 --listen。（%2）</translation>
    </message>
    <message>
        <source>稍後會自動再試，已經連上的對戰照常進行。（%1）</source>
        <translation>稍后会自动重试，已经连上的对战照常进行。（%1）</translation>
    </message>
    <message>
        <source>連接埠 %1 上的連線太多，系統資源用完了，暫時無法接受新的連線。</source>
        <translation>端口 %1 上的连接太多，系统资源用完了，暂时无法接受新的连接。</translation>
    </message>
    <message>
        <source>無法接受連接埠 %1 上的新連線。</source>
        <translation>无法接受端口 %1 上的新连接。</translation>
    </message>
    <message>
        <source>找不到主機 %1（%2）。請檢查「對方主機IP」欄裡的位址。</source>
        <translation>找不到主机 %1（%2）。请检查“对方主机IP”栏里的地址。</translation>
    </message>
    <message>
        <source>無法連上 %1 的連接埠 %2（%3）。請確認對方已按下「電腦對戰(Server)」，而且兩邊用同一個連接埠。</source>
        <translation>无法连上 %1 的端口 %2（%3）。请确认对方已按下“电脑对战(Server)”，而且两边用同一个端口。</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>無法把棋局記錄到 %1：%2</source>
        <translation>无法把棋局记录到 %1：%2</translation>
    </message>
    <message>
        <source>無法開啟棋譜：%1</source>
        <translation>无法打开棋谱：%1</translation>
    </message>
    <message>
        <source>棋盤 %1 x %1，思考層數 %2，連接埠 %3</source>
        <translation>棋盘 %1 x %1，思考层数 %2，端口 %3</translation>
    </message>
    <message>
        <source>無視窗模式：Server，在 %1 上等待連線；%2</source>
        <translation>无窗口模式：Server，在 %1 上等待连接；%2</translation>
    </message>
    <message>
        <source>無視窗模式：Client，連到 %1；%2</source>
        <translation>无窗口模式：Client，连到 %1；%2</translation>
    </message>
    <message>
        <source>無視窗模式：沒有指定 --server 或 --client，只等待結束；%1</source>
        <translation>无窗口模式：没有指定 --server 或 --client，只等待结束；%1</translation>
    </message>
    <message>
        <source>這個 Qt 不能轉換 Big5（代碼頁 950）文字：請安裝以 ICU 建置的 Qt。</source>
        <translation>这个 Qt 不能转换 Big5（代码页 950）文字：请安装以 ICU 构建的 Qt。</translation>
    </message>
</context>
<context>
    <name>reversi::BoardAnnouncer</name>
    <message>
        <source>新的一局，%1 x %1</source>
        <translation>新的一局，%1 x %1</translation>
    </message>
    <message>
        <source>開始的局面</source>
        <translation>开始的局面</translation>
    </message>
    <message>
        <source>第 %1 手後的局面</source>
        <translation>第 %1 手后的局面</translation>
    </message>
    <message>
        <source>。</source>
        <translation>。</translation>
    </message>
    <message>
        <source>%1 PASS</source>
        <translation>%1 PASS</translation>
    </message>
    <message>
        <source>%1下 %2</source>
        <translation>%1下 %2</translation>
    </message>
    <message>
        <source>%1下 %2，翻 %3</source>
        <translation>%1下 %2，翻 %3</translation>
    </message>
    <message>
        <source>、</source>
        <translation>、</translation>
    </message>
</context>
<context>
    <name>reversi::ControlColumn</name>
    <message>
        <source>遊戲格數</source>
        <translation>棋盘大小</translation>
    </message>
    <message>
        <source>產生空白盤面</source>
        <translation>新建空白棋盘</translation>
    </message>
    <message>
        <source>走方</source>
        <translation>行棋方</translation>
    </message>
    <message>
        <source>思考層數</source>
        <translation>思考层数</translation>
    </message>
    <message>
        <source>讓電腦下子</source>
        <translation>让电脑下子</translation>
    </message>
    <message>
        <source>評估</source>
        <translation>评估</translation>
    </message>
    <message>
        <source>追蹤</source>
        <translation>追踪</translation>
    </message>
    <message>
        <source>PASS</source>
        <translation>PASS</translation>
    </message>
    <message>
        <source>分析：格中數字是下那一步預期的終局子數差（從走方看）；「=」為精確結果；框起來的是最好的一步。</source>
        <translation>分析：格中数字是下那一步预期的终局子数差（从行棋方看）；“=”为精确结果；框起来的是最好的一步。</translation>
    </message>
</context>
<context>
    <name>reversi::GameFileCommands</name>
    <message>
        <source>無法開啟棋譜：%1</source>
        <translation>无法打开棋谱：%1</translation>
    </message>
    <message>
        <source>GGF 棋譜 (*.ggf);;所有檔案 (*)</source>
        <translation>GGF 棋谱 (*.ggf);;所有文件 (*)</translation>
    </message>
    <message>
        <source>選擇棋局</source>
        <translation>选择棋局</translation>
    </message>
    <message>
        <source>%1 裡的棋局：</source>
        <translation>%1 中的棋局：</translation>
    </message>
    <message>
        <source>？</source>
        <translation>？</translation>
    </message>
    <message>
        <source>未下完</source>
        <translation>未下完</translation>
    </message>
    <message>
        <source>%1. 黑 %2，白 %3，%4（%5 x %5，%6 手）</source>
        <translation>%1. 黑 %2，白 %3，%4（%5 x %5，%6 手）</translation>
    </message>
    <message>
        <source>棋局.ggf</source>
        <translation>棋局.ggf</translation>
    </message>
    <message>
        <source>GGF 棋譜 (*.ggf)</source>
        <translation>GGF 棋谱 (*.ggf)</translation>
    </message>
    <message>
        <source>無法把棋譜存到 %1：%2</source>
        <translation>无法把棋谱保存到 %1：%2</translation>
    </message>
    <message>
        <source>無法複製棋譜：%1</source>
        <translation>无法复制棋谱：%1</translation>
    </message>
    <message>
        <source>無法貼上棋譜：%1</source>
        <translation>无法粘贴棋谱：%1</translation>
    </message>
</context>
<context>
    <name>reversi::GameGraphDock</name>
    <message>
        <source>局勢圖</source>
        <translation>局势图</translation>
    </message>
    <message>
        <source>依深度</source>
        <translation>按深度</translation>
    </message>
    <message>
        <source>黑方預期領先的子數（向上為黑好，向下為白好）；▲ 失誤：比最佳一步少了超過門檻的子數；虛線是目前這一步。</source>
        <translation>黑方预期领先的子数（向上为黑方有利，向下为白方有利）；▲ 失误：比最佳一步少了超过阈值的子数；虚线是当前这一步。</translation>
    </message>
    <message>
        <source>每個局面的深度</source>
        <translation>每个局面的深度</translation>
    </message>
    <message>
        <source>或每個局面的秒數</source>
        <translation>或每个局面的秒数</translation>
    </message>
    <message>
        <source>失誤門檻（子數）</source>
        <translation>失误阈值（子数）</translation>
    </message>
</context>
<context>
    <name>reversi::GameStatusBar</name>
    <message>
        <source>%1 PASS</source>
        <translation>%1 PASS</translation>
    </message>
    <message>
        <source>輪到%1下</source>
        <translation>轮到%1下</translation>
    </message>
    <message>
        <source>電腦思考中…</source>
        <translation>电脑思考中…</translation>
    </message>
    <message>
        <source>雙方都不能下，這一局結束：%1</source>
        <translation>双方都不能下，这一局结束：%1</translation>
    </message>
    <message>
        <source>%1沒有可下的位置：請按 PASS。</source>
        <translation>%1没有可下的位置：请按 PASS。</translation>
    </message>
    <message>
        <source>白勝 %1 : %2</source>
        <translation>白胜 %1 : %2</translation>
    </message>
    <message>
        <source>黑勝 %1 : %2</source>
        <translation>黑胜 %1 : %2</translation>
    </message>
    <message>
        <source>平手 %1 : %2</source>
        <translation>平局 %1 : %2</translation>
    </message>
    <message>
        <source>這一局已經結束：請按「產生空白盤面」開始新的一局。</source>
        <translation>这一局已经结束：请按“新建空白棋盘”开始新的一局。</translation>
    </message>
    <message>
        <source>每一步都讓對方無子可下，電腦改以一層評估選步</source>
        <translation>每一步都让对方无子可下，电脑改以一层评估选步</translation>
    </message>
    <message>
        <source>對方已離線</source>
        <translation>对方已离线</translation>
    </message>
    <message>
        <source>請等對方下子</source>
        <translation>请等对方下子</translation>
    </message>
    <message>
        <source>提示：電腦找不到可下的棋步。</source>
        <translation>提示：电脑找不到可下的棋步。</translation>
    </message>
    <message>
        <source>黑 %1 : 白 %2</source>
        <translation>黑 %1 : 白 %2</translation>
    </message>
    <message>
        <source>；</source>
        <translation>；</translation>
    </message>
    <message>
        <source>白</source>
        <translation>白</translation>
    </message>
    <message>
        <source>黑</source>
        <translation>黑</translation>
    </message>
</context>
<context>
    <name>reversi::MainWindow</name>
    <message>
        <source>這個檔案有 %1 局棋，已開啟第 1 局；「遊戲 → 檔案中的其他棋局」可以換一局。</source>
        <translation>这个文件有 %1 局棋，已打开第 1 局；“游戏 → 文件中的其他棋局”可以换一局。</translation>
    </message>
    <message>
        <source>設定無法存到 %1：這次的設定在結束後不會留下。</source>
        <translation>设置无法保存到 %1：这次的设置在退出后不会保留。</translation>
    </message>
    <message>
        <source>無法下這裡</source>
        <translation>无法下这里</translation>
    </message>
    <message numerus="yes">
        <source>從這個局面下棋，會刪掉後面的 %n 手棋。要繼續嗎？</source>
        <translation>
            <numerusform>从这个局面下棋，会删掉后面的 %n 手棋。要继续吗？</numerusform>
        </translation>
    </message>
    <message>
        <source>這一局還沒有存檔。要放棄它嗎？</source>
        <translation>这一局还没有保存。要放弃它吗？</translation>
    </message>
    <message>
        <source>這一局還沒有存檔。要結束並放棄它嗎？</source>
        <translation>这一局还没有保存。要退出并放弃它吗？</translation>
    </message>
</context>
<context>
    <name>reversi::MoveListDock</name>
    <message>
        <source>棋譜</source>
        <translation>棋谱</translation>
    </message>
    <message>
        <source>開局</source>
        <translation>开局</translation>
    </message>
    <message>
        <source>失誤：比最佳一步少了超過門檻的子數</source>
        <translation>失误：比最佳一步少了超过阈值的子数</translation>
    </message>
    <message>
        <source>黑</source>
        <translation>黑</translation>
    </message>
    <message>
        <source>白</source>
        <translation>白</translation>
    </message>
    <message>
        <source>PASS</source>
        <translation>PASS</translation>
    </message>
    <message>
        <source>%1. %2 %3</source>
        <translation>%1. %2 %3</translation>
    </message>
</context>
<context>
    <name>reversi::NetworkControls</name>
    <message>
        <source>電腦對戰(Server)</source>
        <translation>电脑对战(Server)</translation>
    </message>
    <message>
        <source>對方主機IP</source>
        <translation>对方主机IP</translation>
    </message>
    <message>
        <source>電腦對戰(Client)</source>
        <translation>电脑对战(Client)</translation>
    </message>
</context>
<context>
    <name>reversi::PositionEditor</name>
    <message>
        <source>擺放棋子</source>
        <translation>摆放棋子</translation>
    </message>
    <message>
        <source>依序換（空→黑→白）</source>
        <translation>依次切换（空→黑→白）</translation>
    </message>
    <message>
        <source>黑子</source>
        <translation>黑子</translation>
    </message>
    <message>
        <source>白子</source>
        <translation>白子</translation>
    </message>
    <message>
        <source>空格</source>
        <translation>空格</translation>
    </message>
    <message>
        <source>清空棋盤</source>
        <translation>清空棋盘</translation>
    </message>
    <message>
        <source>走方</source>
        <translation>行棋方</translation>
    </message>
    <message>
        <source>從這裡開始下棋</source>
        <translation>从这里开始下棋</translation>
    </message>
    <message>
        <source>棋盤已經下滿了：請至少留一個空格。</source>
        <translation>棋盘已经下满了：请至少留一个空格。</translation>
    </message>
    <message>
        <source>這個局面雙方都沒有可下的位置，無法從這裡開始：請讓至少一方能夾住對方的子。</source>
        <translation>这个局面双方都没有可下的位置，无法从这里开始：请让至少一方能夹住对方的棋子。</translation>
    </message>
    <message>
        <source>%1沒有可下的位置：開始後要先 PASS。</source>
        <translation>%1没有可下的位置：开始后要先 PASS。</translation>
    </message>
</context>
<context>
    <name>reversi::StatusCaption</name>
    <message>
        <source>黑白棋</source>
        <translation>黑白棋</translation>
    </message>
    <message>
        <source>%1下</source>
        <translation>%1下</translation>
    </message>
    <message>
        <source>輪到你下</source>
        <translation>轮到你下</translation>
    </message>
    <message>
        <source>你沒有可下的棋步：PASS 無法傳給對方，這場對戰不能再下去了。</source>
        <translation>你没有可下的棋步：PASS 无法传给对方，这场对战不能再下去了。</translation>
    </message>
    <message>
        <source>電腦對戰(Server)準備好了</source>
        <translation>电脑对战(Server)准备好了</translation>
    </message>
    <message>
        <source>Client連上</source>
        <translation>Client连上</translation>
    </message>
    <message>
        <source>連上Server</source>
        <translation>连上Server</translation>
    </message>
    <message>
        <source>白</source>
        <translation>白</translation>
    </message>
    <message>
        <source>黑</source>
        <translation>黑</translation>
    </message>
    <message>
        <source>電腦思考 %1%（深度 %2）</source>
        <translation>电脑思考 %1%（深度 %2）</translation>
    </message>
    <message>
        <source>電腦思考 %1%</source>
        <translation>电脑思考 %1%</translation>
    </message>
    <message>
        <source>黑勝</source>
        <translation>黑胜</translation>
    </message>
    <message>
        <source>白勝</source>
        <translation>白胜</translation>
    </message>
    <message>
        <source>平手</source>
        <translation>平局</translation>
    </message>
</context>
</TS>
