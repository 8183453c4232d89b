<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="zh_TW">
<context>
    <name>BoardSpeech</name>
    <message>
        <source>空</source>
        <translation>空き</translation>
    </message>
    <message>
        <source>白</source>
        <translation>白</translation>
    </message>
    <message>
        <source>黑</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>棋盤，%1 x %1</source>
        <translation>盤、%1 x %1</translation>
    </message>
    <message>
        <source>可下</source>
        <translation>打てる</translation>
    </message>
    <message>
        <source>最後一手</source>
        <translation>最後の手</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>，</source>
        <translation>、</translation>
    </message>
</context>
<context>
    <name>GameDialogs</name>
    <message>
        <source>思考時間</source>
        <translation>思考時間</translation>
    </message>
    <message>
        <source>電腦每一步思考的秒數（0：依搜尋深度）：</source>
        <translation>コンピューターが1手ごとに考える秒数（0：読みの深さで決める）：</translation>
    </message>
    <message>
        <source>完美終盤</source>
        <translation>完全読み</translation>
    </message>
    <message>
        <source>剩下幾個空格時電腦改以精確計算下完（0：不使用）：</source>
        <translation>残りの空きマスがいくつになったらコンピューターが完全読みで打つか（0：使わない）：</translation>
    </message>
    <message>
        <source>關於黑白棋</source>
        <translation>リバーシについて</translation>
    </message>
    <message>
        <source>&lt;h3&gt;黑白棋 %1&lt;/h3&gt;&lt;p&gt;在 4 到 20 格見方的棋盤上與電腦對弈，或讓兩台電腦透過網路對戰。&lt;/p&gt;&lt;p&gt;&lt;b&gt;規則：&lt;/b&gt;黑白雙方輪流下子。新下的子要和己方的另一子夾住對方一子以上（橫、直、斜皆可），被夾住的子全部翻成己方的顏色。沒有可下的位置時必須 PASS。雙方都不能下時棋局結束，子多的一方獲勝。&lt;/p&gt;&lt;p&gt;以 MIT 授權條款發行。&lt;/p&gt;</source>
        <translation>&lt;h3&gt;リバーシ %1&lt;/h3&gt;&lt;p&gt;4～20マス四方の盤でコンピューターと対局したり、2台のコンピューターをネットワークで対戦させたりできます。&lt;/p&gt;&lt;p&gt;&lt;b&gt;ルール：&lt;/b&gt;黒と白が交互に石を打ちます。新しく打つ石と自分の別の石とで、相手の石を1つ以上挟まなければなりません（縦・横・斜めのどれでも可）。挟んだ石はすべて裏返して自分の色にします。打てる場所がないときはパスしなければなりません。双方とも打てなくなったら対局終了で、石の多い方が勝ちです。&lt;/p&gt;&lt;p&gt;MIT ライセンスで配布しています。&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>GameMenus</name>
    <message>
        <source>遊戲(&amp;G)</source>
        <translation>ゲーム(&amp;G)</translation>
    </message>
    <message>
        <source>新局(&amp;N)</source>
        <translation>新規対局(&amp;N)</translation>
    </message>
    <message>
        <source>開啟棋譜(&amp;O)…</source>
        <translation>棋譜を開く(&amp;O)…</translation>
    </message>
    <message>
        <source>檔案中的其他棋局(&amp;F)…</source>
        <translation>ファイル内の別の対局(&amp;F)…</translation>
    </message>
    <message>
        <source>儲存棋譜(&amp;S)</source>
        <translation>棋譜を保存(&amp;S)</translation>
    </message>
    <message>
        <source>另存棋譜(&amp;A)…</source>
        <translation>名前を付けて棋譜を保存(&amp;A)…</translation>
    </message>
    <message>
        <source>悔棋(&amp;U)</source>
        <translation>一手戻す(&amp;U)</translation>
    </message>
    <message>
        <source>重下(&amp;R)</source>
        <translation>一手進める(&amp;R)</translation>
    </message>
    <message>
        <source>提示(&amp;H)</source>
        <translation>ヒント(&amp;H)</translation>
    </message>
    <message>
        <source>思考時間(&amp;T)…</source>
        <translation>思考時間(&amp;T)…</translation>
    </message>
    <message>
        <source>完美終盤(&amp;E)…</source>
        <translation>完全読み(&amp;E)…</translation>
    </message>
    <message>
        <source>棋力(&amp;L)</source>
        <translation>強さ(&amp;L)</translation>
    </message>
    <message>
        <source>設計(&amp;C)</source>
        <translation>クラシック(&amp;C)</translation>
    </message>
    <message>
        <source>強(&amp;S)</source>
        <translation>強い(&amp;S)</translation>
    </message>
    <message>
        <source>由我下網路對戰(&amp;I)</source>
        <translation>通信対戦を自分で打つ(&amp;I)</translation>
    </message>
    <message>
        <source>放棄未存的棋局前先問我(&amp;K)</source>
        <translation>保存していない対局を破棄する前に確認する(&amp;K)</translation>
    </message>
    <message>
        <source>結束(&amp;Q)</source>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>編輯(&amp;E)</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>複製棋譜(&amp;C)</source>
        <translation>棋譜をコピー(&amp;C)</translation>
    </message>
    <message>
        <source>貼上棋譜(&amp;P)</source>
        <translation>棋譜を貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>擺放棋子(&amp;S)…</source>
        <translation>盤面編集(&amp;S)…</translation>
    </message>
    <message>
        <source>檢視(&amp;V)</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>顯示合法棋步(&amp;L)</source>
        <translation>打てる場所を表示(&amp;L)</translation>
    </message>
    <message>
        <source>標示最後一手(&amp;M)</source>
        <translation>最後の一手に印を付ける(&amp;M)</translation>
    </message>
    <message>
        <source>分析(&amp;A)</source>
        <translation>分析(&amp;A)</translation>
    </message>
    <message>
        <source>棋譜(&amp;R)</source>
        <translation>棋譜(&amp;R)</translation>
    </message>
    <message>
        <source>局勢圖(&amp;G)</source>
        <translation>形勢グラフ(&amp;G)</translation>
    </message>
    <message>
        <source>說明(&amp;H)</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>關於黑白棋(&amp;A)</source>
        <translation>リバーシについて(&amp;A)</translation>
    </message>
    <message>
        <source>PASS(&amp;P)</source>
        <translation>パス(&amp;P)</translation>
    </message>
</context>
<context>
    <name>MatchErrorText</name>
    <message>
        <source>對方傳來的棋步 (%1, %2) 不在 %3 x %3 的棋盤上，已略過。請兩邊重新開始對戰。</source>
        <translation>相手から届いた手 (%1, %2) は %3 x %3 の盤の外にあるので無視しました。双方で対戦をやり直してください。</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>黑白棋</source>
        <translation>リバーシ</translation>
    </message>
</context>
<context>
    <name>RecordNames</name>
    <message>
        <source>玩家</source>
        <translation>プレイヤー</translation>
    </message>
    <message>
        <source>電腦，每步 %1 秒</source>
        <translation>コンピューター、1手 %1 秒</translation>
    </message>
    <message>
        <source>電腦，深度 %1</source>
        <translation>コンピューター、深さ %1</translation>
    </message>
    <message>
        <source>，完美終盤 %1 空格</source>
        <translation>、残り %1 マスから完全読み</translation>
    </message>
</context>
<context>
    <name>ScoreText</name>
    <message>
        <source>評估:精確 %1</source>
        <translation>評価:確定 %1</translation>
    </message>
    <message>
        <source>評估:%1（深度 %2）</source>
        <translation>評価:%1（深さ %2）</translation>
    </message>
    <message>
        <source>評估:%1</source>
        <translation>評価:%1</translation>
    </message>
    <message>
        <source>提示：%1（精確 %2）</source>
        <translation>ヒント：%1（確定 %2）</translation>
    </message>
    <message>
        <source>提示：%1（評估 %2，深度 %3）</source>
        <translation>ヒント：%1（評価 %2、深さ %3）</translation>
    </message>
    <message>
        <source>提示：%1（評估 %2）</source>
        <translation>ヒント：%1（評価 %2）</translation>
    </message>
</context>
<context>
    <name>SocketErrorText</name>
    <message>
        <source>沒有對方主機的位址：請在「對方主機IP」欄填入 Server 的 IP 位址或主機名稱，再按一次「電腦對戰(Client)」。</source>
        <translation>相手ホストのアドレスがありません：「相手ホストIP」欄に Server の IP アドレスかホスト名を入力して、もう一度「通信対戦(Client)」を押してください。</translation>
    </message>
    <message>
        <source>已經連著 %1，不能改連 %2：目前的連線還在。要連別台主機，請等 Server 結束這個連線（Server 再按一次「電腦對戰(Server)」）後再試。</source>
        <translation>すでに %1 に接続しているので、%2 には接続できません：今の接続がまだ続いています。別のホストに接続するには、Server がこの接続を終える（Server 側でもう一度「通信対戦(Server)」を押す）のを待ってから、やり直してください。</translation>
    </message>
    <message>
        <source>和 %1 的連線出錯（%2），連線已關閉。請兩邊重新開始對戰。</source>
        <translation>%1 との接続でエラーが起きたため（%2）、接続を閉じました。双方で対戦をやり直してください。</translation>
    </message>
    <message>
        <source>連接埠 %1</source>
        <translation>ポート %1</translation>
    </message>
    <message>
        <source>位址 %1 的連接埠 %2</source>
        <translation>アドレス %1 のポート %2</translation>
    </message>
    <message>
        <source>無法在%1 上等待連線：</source>
        <translation>%1 で接続を待ち受けられません：</translation>
    </message>
    <message>
        <source>權限不足。一般使用者不能使用 1024 以下的連接埠，請用 --port 選項改用其他連接埠（例如 --port 10000），兩邊要用同一個。（%1）</source>
        <translation>権限がありません。一般ユーザーは 1024 未満のポートを使えないので、--port オプションで別のポートを指定してください（例：--port 10000）。両側で同じポートを使います。（%1）</translation>
    </message>
    <message>
        <source>這個連接埠已經有程式在用，也許是另一個已在等待連線的本程式。請先結束那個程式，或用 --port 選項改用其他連接埠，兩邊要用同一個。（%1）</source>
        <translation>このポートはすでに別のプログラムが使っています。接続を待ち受けている、このプログラムの別のコピーかもしれません。そのプログラムを先に終了するか、--port オプションで別のポートを指定してください。両側で同じポートを使います。（%1）</translation>
    </message>
    <message>
        <source>%1 不是這台電腦的位址。請用 --listen 選項改填這台電腦自己的位址（例如 127.0.0.1 只讓本機連線），或不用 --listen，在所有位址上等待連線。（%2）</source>
        <translation>%1 はこのコンピューターのアドレスではありません。--listen オプションにこのコンピューター自身のアドレスを指定する（例えば 127.0.0.1 ならこのコンピューターからの接続だけを受け付けます）か、--listen を使わずにすべてのアドレスで待ち受けてください。（%2）</translation>
    </message>
    <message>
        <source>這台電腦不能用 %1 這種位址，也許沒有開啟 IPv6。請用 --listen 選項改填 IPv4 位址，或不用 --listen。（%2）</source>
        <translation>このコンピューターでは %1 のようなアドレスを使えません。IPv6 が無効になっているのかもしれません。--listen オプションに IPv4 アドレスを指定するか、--listen を使わないでください。（%2）</translation>
    </message>
    <message>
        <source>稍後會自動再試，已經連上的對戰照常進行。（%1）</source>
        <translation>しばらくすると自動的にやり直します。すでに接続している対戦はそのまま続きます。（%1）</translation>
    </message>
    <message>
        <source>連接埠 %1 上的連線太多，系統資源用完了，暫時無法接受新的連線。</source>
        <translation>ポート %1 の接続が多すぎてシステムの資源が尽きたため、しばらく新しい接続を受け付けられません。</translation>
    </message>
    <message>
        <source>無法接受連接埠 %1 上的新連線。</source>
        <translation>ポート %1 で新しい接続を受け付けられません。</translation>
    </message>
    <message>
        <source>找不到主機 %1（%2）。請檢查「對方主機IP」欄裡的位址。</source>
        <translation>ホスト %1 が見つかりません（%2）。「相手ホストIP」欄のアドレスを確認してください。</translation>
    </message>
    <message>
        <source>無法連上 %1 的連接埠 %2（%3）。請確認對方已按下「電腦對戰(Server)」，而且兩邊用同一個連接埠。</source>
        <translation>%1 のポート %2 に接続できません（%3）。相手が「通信対戦(Server)」を押したこと、両側で同じポートを使っていることを確認してください。</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>無法把棋局記錄到 %1：%2</source>
        <translation>対局を %1 に記録できません：%2</translation>
    </message>
    <message>
        <source>無法開啟棋譜：%1</source>
        <translation>棋譜を開けません：%1</translation>
    </message>
    <message>
        <source>棋盤 %1 x %1，思考層數 %2，連接埠 %3</source>
        <translation>盤 %1 x %1、読みの深さ %2、ポート %3</translation>
    </message>
    <message>
        <source>無視窗模式：Server，在 %1 上等待連線；%2</source>
        <translation>ウィンドウなし：Server、%1 で接続待ち；%2</translation>
    </message>
    <message>
        <source>無視窗模式：Client，連到 %1；%2</source>
        <translation>ウィンドウなし：Client、%1 に接続；%2</translation>
    </message>
    <message>
        <source>無視窗模式：沒有指定 --server 或 --client，只等待結束；%1</source>
        <translation>ウィンドウなし：--server も --client も指定されていないので、終了を待つだけです；%1</translation>
    </message>
    <message>
        <source>這個 Qt 不能轉換 Big5（代碼頁 950）文字：請安裝以 ICU 建置的 Qt。</source>
        <translation>この Qt は Big5（コードページ 950）の文字列を変換できません：ICU 付きでビルドされた Qt をインストールしてください。</translation>
    </message>
</context>
<context>
    <name>reversi::BoardAnnouncer</name>
    <message>
        <source>新的一局，%1 x %1</source>
        <translation>新しい対局、%1 x %1</translation>
    </message>
    <message>
        <source>開始的局面</source>
        <translation>開始局面</translation>
    </message>
    <message>
        <source>第 %1 手後的局面</source>
        <translation>%1 手目の後の局面</translation>
    </message>
    <message>
        <source>。</source>
        <translation>。</translation>
    </message>
    <message>
        <source>%1 PASS</source>
        <translation>%1がパス</translation>
    </message>
    <message>
        <source>%1下 %2</source>
        <translation>%1が %2 に打った</translation>
    </message>
    <message>
        <source>%1下 %2，翻 %3</source>
        <translation>%1が %2 に打ち、%3 を返した</translation>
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
        <translation>盤サイズ</translation>
    </message>
    <message>
        <source>產生空白盤面</source>
        <translation>新しい盤面</translation>
    </message>
    <message>
        <source>走方</source>
        <translation>手番</translation>
    </message>
    <message>
        <source>思考層數</source>
        <translation>読みの深さ</translation>
    </message>
    <message>
        <source>讓電腦下子</source>
        <translation>コンピューターが打つ</translation>
    </message>
    <message>
        <source>評估</source>
        <translation>評価</translation>
    </message>
    <message>
        <source>追蹤</source>
        <translation>トレース</translation>
    </message>
    <message>
        <source>PASS</source>
        <translation>パス</translation>
    </message>
    <message>
        <source>分析：格中數字是下那一步預期的終局子數差（從走方看）；「=」為精確結果；框起來的是最好的一步。</source>
        <translation>分析：数字はその手で見込まれる最終の石差（手番側から）；「=」は確定；枠は最善手。</translation>
    </message>
</context>
<context>
    <name>reversi::GameFileCommands</name>
    <message>
        <source>無法開啟棋譜：%1</source>
        <translation>棋譜を開けません：%1</translation>
    </message>
    <message>
        <source>GGF 棋譜 (*.ggf);;所有檔案 (*)</source>
        <translation>GGF 棋譜 (*.ggf);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>選擇棋局</source>
        <translation>対局を選択</translation>
    </message>
    <message>
        <source>%1 裡的棋局：</source>
        <translation>%1 の対局：</translation>
    </message>
    <message>
        <source>？</source>
        <translation>？</translation>
    </message>
    <message>
        <source>未下完</source>
        <translation>未終局</translation>
    </message>
    <message>
        <source>%1. 黑 %2，白 %3，%4（%5 x %5，%6 手）</source>
        <translation>%1. 黒 %2、白 %3、%4（%5 x %5、%6 手）</translation>
    </message>
    <message>
        <source>棋局.ggf</source>
        <translation>対局.ggf</translation>
    </message>
    <message>
        <source>GGF 棋譜 (*.ggf)</source>
        <translation>GGF 棋譜 (*.ggf)</translation>
    </message>
    <message>
        <source>無法把棋譜存到 %1：%2</source>
        <translation>棋譜を %1 に保存できません：%2</translation>
    </message>
    <message>
        <source>無法複製棋譜：%1</source>
        <translation>棋譜をコピーできません：%1</translation>
    </message>
    <message>
        <source>無法貼上棋譜：%1</source>
        <translation>棋譜を貼り付けられません：%1</translation>
    </message>
</context>
<context>
    <name>reversi::GameGraphDock</name>
    <message>
        <source>局勢圖</source>
        <translation>形勢グラフ</translation>
    </message>
    <message>
        <source>依深度</source>
        <translation>深さで</translation>
    </message>
    <message>
        <source>黑方預期領先的子數（向上為黑好，向下為白好）；▲ 失誤：比最佳一步少了超過門檻的子數；虛線是目前這一步。</source>
        <translation>黒の予想石差（上が黒有利、下が白有利）；▲ 悪手：最善手より閾値を超えて石を損した手；破線は現在の手。</translation>
    </message>
    <message>
        <source>每個局面的深度</source>
        <translation>各局面の読みの深さ</translation>
    </message>
    <message>
        <source>或每個局面的秒數</source>
        <translation>または各局面の秒数</translation>
    </message>
    <message>
        <source>失誤門檻（子數）</source>
        <translation>悪手の閾値（石数）</translation>
    </message>
</context>
<context>
    <name>reversi::GameStatusBar</name>
    <message>
        <source>%1 PASS</source>
        <translation>%1がパス</translation>
    </message>
    <message>
        <source>輪到%1下</source>
        <translation>%1の番</translation>
    </message>
    <message>
        <source>電腦思考中…</source>
        <translation>コンピューター思考中…</translation>
    </message>
    <message>
        <source>雙方都不能下，這一局結束：%1</source>
        <translation>双方とも打てないので対局終了：%1</translation>
    </message>
    <message>
        <source>%1沒有可下的位置：請按 PASS。</source>
        <translation>%1は打てる場所がありません：パスを押してください。</translation>
    </message>
    <message>
        <source>白勝 %1 : %2</source>
        <translation>白の勝ち %1 : %2</translation>
    </message>
    <message>
        <source>黑勝 %1 : %2</source>
        <translation>黒の勝ち %1 : %2</translation>
    </message>
    <message>
        <source>平手 %1 : %2</source>
        <translation>引き分け %1 : %2</translation>
    </message>
    <message>
        <source>這一局已經結束：請按「產生空白盤面」開始新的一局。</source>
        <translation>この対局は終わりました：「新しい盤面」を押して新しい対局を始めてください。</translation>
    </message>
    <message>
        <source>每一步都讓對方無子可下，電腦改以一層評估選步</source>
        <translation>どの手も相手が打てなくなるので、コンピューターは1手読みの評価で手を選びました</translation>
    </message>
    <message>
        <source>對方已離線</source>
        <translation>相手が切断しました</translation>
    </message>
    <message>
        <source>請等對方下子</source>
        <translation>相手の手を待ってください</translation>
    </message>
    <message>
        <source>提示：電腦找不到可下的棋步。</source>
        <translation>ヒント：コンピューターには打てる手が見つかりません。</translation>
    </message>
    <message>
        <source>黑 %1 : 白 %2</source>
        <translation>黒 %1 : 白 %2</translation>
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
        <translation>黒</translation>
    </message>
</context>
<context>
    <name>reversi::MainWindow</name>
    <message>
        <source>這個檔案有 %1 局棋，已開啟第 1 局；「遊戲 → 檔案中的其他棋局」可以換一局。</source>
        <translation>このファイルには %1 局の対局があり、1局目を開きました。「ゲーム → ファイル内の別の対局」で別の対局に切り替えられます。</translation>
    </message>
    <message>
        <source>設定無法存到 %1：這次的設定在結束後不會留下。</source>
        <translation>設定を %1 に保存できません：今回の設定は終了すると失われます。</translation>
    </message>
    <message>
        <source>無法下這裡</source>
        <translation>ここには打てません。</translation>
    </message>
    <message numerus="yes">
        <source>從這個局面下棋，會刪掉後面的 %n 手棋。要繼續嗎？</source>
        <translation>
            <numerusform>この局面から打つと、この後の %n 手が削除されます。続けますか？</numerusform>
        </translation>
    </message>
    <message>
        <source>這一局還沒有存檔。要放棄它嗎？</source>
        <translation>この対局はまだ保存していません。破棄しますか？</translation>
    </message>
    <message>
        <source>這一局還沒有存檔。要結束並放棄它嗎？</source>
        <translation>この対局はまだ保存していません。終了して破棄しますか？</translation>
    </message>
</context>
<context>
    <name>reversi::MoveListDock</name>
    <message>
        <source>棋譜</source>
        <translation>棋譜</translation>
    </message>
    <message>
        <source>開局</source>
        <translation>開始局面</translation>
    </message>
    <message>
        <source>失誤：比最佳一步少了超過門檻的子數</source>
        <translation>悪手：最善手より閾値を超えて石を損した手</translation>
    </message>
    <message>
        <source>黑</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>白</source>
        <translation>白</translation>
    </message>
    <message>
        <source>PASS</source>
        <translation>パス</translation>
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
        <translation>通信対戦(Server)</translation>
    </message>
    <message>
        <source>對方主機IP</source>
        <translation>相手ホストIP</translation>
    </message>
    <message>
        <source>電腦對戰(Client)</source>
        <translation>通信対戦(Client)</translation>
    </message>
</context>
<context>
    <name>reversi::PositionEditor</name>
    <message>
        <source>擺放棋子</source>
        <translation>盤面編集</translation>
    </message>
    <message>
        <source>依序換（空→黑→白）</source>
        <translation>順に切り替え（空→黒→白）</translation>
    </message>
    <message>
        <source>黑子</source>
        <translation>黒石</translation>
    </message>
    <message>
        <source>白子</source>
        <translation>白石</translation>
    </message>
    <message>
        <source>空格</source>
        <translation>空きマス</translation>
    </message>
    <message>
        <source>清空棋盤</source>
        <translation>盤面をクリア</translation>
    </message>
    <message>
        <source>走方</source>
        <translation>手番</translation>
    </message>
    <message>
        <source>從這裡開始下棋</source>
        <translation>ここから対局を始める</translation>
    </message>
    <message>
        <source>棋盤已經下滿了：請至少留一個空格。</source>
        <translation>盤が埋まっています：空きマスを少なくとも1つ残してください。</translation>
    </message>
    <message>
        <source>這個局面雙方都沒有可下的位置，無法從這裡開始：請讓至少一方能夾住對方的子。</source>
        <translation>この局面では双方とも打てる場所がないので、ここからは始められません：少なくとも一方が相手の石を挟めるようにしてください。</translation>
    </message>
    <message>
        <source>%1沒有可下的位置：開始後要先 PASS。</source>
        <translation>%1は打てる場所がありません：始めるとまずパスになります。</translation>
    </message>
</context>
<context>
    <name>reversi::StatusCaption</name>
    <message>
        <source>黑白棋</source>
        <translation>リバーシ</translation>
    </message>
    <message>
        <source>%1下</source>
        <translation>%1の番</translation>
    </message>
    <message>
        <source>輪到你下</source>
        <translation>あなたの番です</translation>
    </message>
    <message>
        <source>你沒有可下的棋步：PASS 無法傳給對方，這場對戰不能再下去了。</source>
        <translation>打てる手がありません：パスは相手に送れないので、この対戦はこれ以上続けられません。</translation>
    </message>
    <message>
        <source>電腦對戰(Server)準備好了</source>
        <translation>通信対戦(Server)の準備ができました</translation>
    </message>
    <message>
        <source>Client連上</source>
        <translation>Client が接続しました</translation>
    </message>
    <message>
        <source>連上Server</source>
        <translation>Server に接続しました</translation>
    </message>
    <message>
        <source>白</source>
        <translation>白</translation>
    </message>
    <message>
        <source>黑</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>電腦思考 %1%（深度 %2）</source>
        <translation>コンピューター思考中 %1%（深さ %2）</translation>
    </message>
    <message>
        <source>電腦思考 %1%</source>
        <translation>コンピューター思考中 %1%</translation>
    </message>
    <message>
        <source>黑勝</source>
        <translation>黒の勝ち</translation>
    </message>
    <message>
        <source>白勝</source>
        <translation>白の勝ち</translation>
    </message>
    <message>
        <source>平手</source>
        <translation>引き分け</translation>
    </message>
</context>
</TS>
