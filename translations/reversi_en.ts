<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_TW">
<context>
    <name>BoardSpeech</name>
    <message>
        <source>空</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>白</source>
        <translation>white</translation>
    </message>
    <message>
        <source>黑</source>
        <translation>black</translation>
    </message>
    <message>
        <source>棋盤，%1 x %1</source>
        <translation>Board, %1 x %1</translation>
    </message>
    <message>
        <source>可下</source>
        <translation>legal move</translation>
    </message>
    <message>
        <source>最後一手</source>
        <translation>last move</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>hint</translation>
    </message>
    <message>
        <source>，</source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>GameDialogs</name>
    <message>
        <source>思考時間</source>
        <translation>Time per move</translation>
    </message>
    <message>
        <source>電腦每一步思考的秒數（0：依搜尋深度）：</source>
        <translation>Seconds the computer thinks per move (0: the depth decides):</translation>
    </message>
    <message>
        <source>完美終盤</source>
        <translation>Perfect endgame</translation>
    </message>
    <message>
        <source>剩下幾個空格時電腦改以精確計算下完（0：不使用）：</source>
        <translation>Empty cells from which the computer plays a perfect endgame (0: never):</translation>
    </message>
    <message>
        <source>關於黑白棋</source>
        <translation>About Reversi</translation>
    </message>
    <message>
        <source>&lt;h3&gt;黑白棋 %1&lt;/h3&gt;&lt;p&gt;在 4 到 20 格見方的棋盤上與電腦對弈，或讓兩台電腦透過網路對戰。&lt;/p&gt;&lt;p&gt;&lt;b&gt;規則：&lt;/b&gt;黑白雙方輪流下子。新下的子要和己方的另一子夾住對方一子以上（橫、直、斜皆可），被夾住的子全部翻成己方的顏色。沒有可下的位置時必須 PASS。雙方都不能下時棋局結束，子多的一方獲勝。&lt;/p&gt;&lt;p&gt;以 MIT 授權條款發行。&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Reversi %1&lt;/h3&gt;&lt;p&gt;Play Reversi on a board of 4 to 20 cells a side against the computer, or let two computers play each other over the network.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Rules:&lt;/b&gt; Black and White take turns. A new stone must enclose one or more of the opponent&apos;s stones between itself and another stone of its colour, along a row, a column or a diagonal; every enclosed stone turns to its colour. A side that cannot move must pass. When neither side can move the game ends, and the side with more stones wins.&lt;/p&gt;&lt;p&gt;Released under the MIT licence.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>GameMenus</name>
    <message>
        <source>遊戲(&amp;G)</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>新局(&amp;N)</source>
        <translation>&amp;New board</translation>
    </message>
    <message>
        <source>開啟棋譜(&amp;O)…</source>
        <translation>&amp;Open game…</translation>
    </message>
    <message>
        <source>儲存棋譜(&amp;S)</source>
        <translation>&amp;Save game</translation>
    </message>
    <message>
        <source>另存棋譜(&amp;A)…</source>
        <translation>Save game &amp;as…</translation>
    </message>
    <message>
        <source>悔棋(&amp;U)</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>重下(&amp;R)</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>提示(&amp;H)</source>
        <translation>&amp;Hint</translation>
    </message>
    <message>
        <source>思考時間(&amp;T)…</source>
        <translation>&amp;Time per move…</translation>
    </message>
    <message>
        <source>完美終盤(&amp;E)…</source>
        <translation>Perfect &amp;endgame…</translation>
    </message>
    <message>
        <source>由我下網路對戰(&amp;I)</source>
        <translation>&amp;I play the network match</translation>
    </message>
    <message>
        <source>結束(&amp;Q)</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>編輯(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>複製棋譜(&amp;C)</source>
        <translation>&amp;Copy game</translation>
    </message>
    <message>
        <source>貼上棋譜(&amp;P)</source>
        <translation>&amp;Paste game</translation>
    </message>
    <message>
        <source>檢視(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>顯示合法棋步(&amp;L)</source>
        <translation>Show &amp;legal moves</translation>
    </message>
    <message>
        <source>標示最後一手(&amp;M)</source>
        <translation>&amp;Mark the last move</translation>
    </message>
    <message>
        <source>棋譜(&amp;R)</source>
        <translation>M&amp;ove list</translation>
    </message>
    <message>
        <source>說明(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>關於黑白棋(&amp;A)</source>
        <translation>&amp;About Reversi</translation>
    </message>
    <message>
        <source>檔案中的其他棋局(&amp;F)…</source>
        <translation>Other game of the &amp;file…</translation>
    </message>
    <message>
        <source>放棄未存的棋局前先問我(&amp;K)</source>
        <translation>As&amp;k before dropping an unsaved game</translation>
    </message>
    <message>
        <source>棋力(&amp;L)</source>
        <translation>Stren&amp;gth</translation>
    </message>
    <message>
        <source>設計(&amp;C)</source>
        <translation>&amp;Classic</translation>
    </message>
    <message>
        <source>強(&amp;S)</source>
        <translation>&amp;Strong</translation>
    </message>
    <message>
        <source>擺放棋子(&amp;S)…</source>
        <translation>&amp;Set up position…</translation>
    </message>
    <message>
        <source>分析(&amp;A)</source>
        <translation>&amp;Analysis</translation>
    </message>
    <message>
        <source>局勢圖(&amp;G)</source>
        <translation>&amp;Game graph</translation>
    </message>
    <message>
        <source>PASS(&amp;P)</source>
        <translation>&amp;Pass</translation>
    </message>
</context>
<context>
    <name>MatchErrorText</name>
    <message>
        <source>對方傳來的棋步 (%1, %2) 不在 %3 x %3 的棋盤上，已略過。請兩邊重新開始對戰。</source>
        <translation>The partner&apos;s move (%1, %2) lies off the %3 x %3 board and was skipped. Please start the match anew on both sides.</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>黑白棋</source>
        <translation>Reversi</translation>
    </message>
</context>
<context>
    <name>RecordNames</name>
    <message>
        <source>玩家</source>
        <translation>player</translation>
    </message>
    <message>
        <source>電腦，每步 %1 秒</source>
        <translation>computer, %1 s per move</translation>
    </message>
    <message>
        <source>電腦，深度 %1</source>
        <translation>computer, depth %1</translation>
    </message>
    <message>
        <source>，完美終盤 %1 空格</source>
        <translation>, perfect endgame from %1 empty cells</translation>
    </message>
</context>
<context>
    <name>ScoreText</name>
    <message>
        <source>評估:精確 %1</source>
        <translation>Evaluation: exact %1</translation>
    </message>
    <message>
        <source>評估:%1（深度 %2）</source>
        <translation>Evaluation: %1 (depth %2)</translation>
    </message>
    <message>
        <source>評估:%1</source>
        <translation>Evaluation: %1</translation>
    </message>
    <message>
        <source>提示：%1（精確 %2）</source>
        <translation>Hint: %1 (exact %2)</translation>
    </message>
    <message>
        <source>提示：%1（評估 %2，深度 %3）</source>
        <translation>Hint: %1 (evaluation %2, depth %3)</translation>
    </message>
    <message>
        <source>提示：%1（評估 %2）</source>
        <translation>Hint: %1 (evaluation %2)</translation>
    </message>
</context>
<context>
    <name>SocketErrorText</name>
    <message>
        <source>沒有對方主機的位址：請在「對方主機IP」欄填入 Server 的 IP 位址或主機名稱，再按一次「電腦對戰(Client)」。</source>
        <translation>No partner address: type the server&apos;s IP address or host name into “Partner&apos;s IP” and press “Computer match (Client)” again.</translation>
    </message>
    <message>
        <source>已經連著 %1，不能改連 %2：目前的連線還在。要連別台主機，請等 Server 結束這個連線（Server 再按一次「電腦對戰(Server)」）後再試。</source>
        <translation>Connected to %1 already, so cannot connect to %2: the connection is still open. To connect to another host, wait until the server ends this connection (its “Computer match (Server)” pressed again), then try again.</translation>
    </message>
    <message>
        <source>和 %1 的連線出錯（%2），連線已關閉。請兩邊重新開始對戰。</source>
        <translation>The connection with %1 failed (%2) and is closed. Please start the match anew on both sides.</translation>
    </message>
    <message>
        <source>連接埠 %1</source>
        <translation>port %1</translation>
    </message>
    <message>
        <source>位址 %1 的連接埠 %2</source>
        <translation>address %1, port %2</translation>
    </message>
    <message>
        <source>無法在%1 上等待連線：</source>
        <translation>Cannot listen on %1: </translation>
    </message>
    <message>
        <source>權限不足。一般使用者不能使用 1024 以下的連接埠，請用 --port 選項改用其他連接埠（例如 --port 10000），兩邊要用同一個。（%1）</source>
        <translation>permission denied. An ordinary user cannot use a port below 1024: choose another with the --port option (for example --port 10000), the same on both sides. (%1)</translation>
    </message>
    <message>
        <source>這個連接埠已經有程式在用，也許是另一個已在等待連線的本程式。請先結束那個程式，或用 --port 選項改用其他連接埠，兩邊要用同一個。（%1）</source>
        <translation>the port is in use, perhaps by another copy of this program that is already listening. End that program first, or choose another port with the --port option, the same on both sides. (%1)</translation>
    </message>
    <message>
        <source>%1 不是這台電腦的位址。請用 --listen 選項改填這台電腦自己的位址（例如 127.0.0.1 只讓本機連線），或不用 --listen，在所有位址上等待連線。（%2）</source>
        <translation>%1 is not an address of this machine. Give one of its own addresses to --listen (127.0.0.1 lets only this machine connect), or leave --listen out to listen on every address. (%2)</translation>
    </message>
    <message>
        <source>這台電腦不能用 %1 這種位址，也許沒有開啟 IPv6。請用 --listen 選項改填 IPv4 位址，或不用 --listen。（%2）</source>
        <translation>this machine cannot use an address such as %1; perhaps IPv6 is off. Give an IPv4 address to --listen, or leave --listen out. (%2)</translation>
    </message>
    <message>
        <source>稍後會自動再試，已經連上的對戰照常進行。（%1）</source>
        <translation>It tries again shortly; matches already connected go on. (%1)</translation>
    </message>
    <message>
        <source>連接埠 %1 上的連線太多，系統資源用完了，暫時無法接受新的連線。</source>
        <translation>Too many connections on port %1: the system&apos;s resources are used up, so no new connection can be accepted for now. </translation>
    </message>
    <message>
        <source>無法接受連接埠 %1 上的新連線。</source>
        <translation>Cannot accept a new connection on port %1. </translation>
    </message>
    <message>
        <source>找不到主機 %1（%2）。請檢查「對方主機IP」欄裡的位址。</source>
        <translation>Cannot find the host %1 (%2). Please check the address in “Partner&apos;s IP”.</translation>
    </message>
    <message>
        <source>無法連上 %1 的連接埠 %2（%3）。請確認對方已按下「電腦對戰(Server)」，而且兩邊用同一個連接埠。</source>
        <translation>Cannot connect to %1 on port %2 (%3). Please make sure the partner has pressed “Computer match (Server)” and both sides use the same port.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>棋盤 %1 x %1，思考層數 %2，連接埠 %3</source>
        <translation>board %1 x %1, depth %2, port %3</translation>
    </message>
    <message>
        <source>無視窗模式：Server，在 %1 上等待連線；%2</source>
        <translation>Headless: server, listening on %1; %2</translation>
    </message>
    <message>
        <source>無視窗模式：Client，連到 %1；%2</source>
        <translation>Headless: client, connecting to %1; %2</translation>
    </message>
    <message>
        <source>無視窗模式：沒有指定 --server 或 --client，只等待結束；%1</source>
        <translation>Headless: neither --server nor --client given, waiting to be stopped; %1</translation>
    </message>
    <message>
        <source>這個 Qt 不能轉換 Big5（代碼頁 950）文字：請安裝以 ICU 建置的 Qt。</source>
        <translation>This Qt build cannot convert Big5 (code page 950) texts; install a Qt built with ICU.</translation>
    </message>
    <message>
        <source>無法把棋局記錄到 %1：%2</source>
        <translation>Cannot record the game in %1: %2</translation>
    </message>
    <message>
        <source>無法開啟棋譜：%1</source>
        <translation>Cannot open the game: %1</translation>
    </message>
</context>
<context>
    <name>reversi::BoardAnnouncer</name>
    <message>
        <source>新的一局，%1 x %1</source>
        <translation>New game, %1 x %1</translation>
    </message>
    <message>
        <source>開始的局面</source>
        <translation>The starting position</translation>
    </message>
    <message>
        <source>第 %1 手後的局面</source>
        <translation>The position after move %1</translation>
    </message>
    <message>
        <source>。</source>
        <translation>.</translation>
    </message>
    <message>
        <source>%1下 %2</source>
        <translation>%1 played %2</translation>
    </message>
    <message>
        <source>%1下 %2，翻 %3</source>
        <translation>%1 played %2, turning %3</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 PASS</source>
        <translation>%1 passed</translation>
    </message>
</context>
<context>
    <name>reversi::ControlColumn</name>
    <message>
        <source>遊戲格數</source>
        <translation>Board size</translation>
    </message>
    <message>
        <source>產生空白盤面</source>
        <translation>New board</translation>
    </message>
    <message>
        <source>走方</source>
        <translation>To move</translation>
    </message>
    <message>
        <source>思考層數</source>
        <translation>Depth</translation>
    </message>
    <message>
        <source>讓電腦下子</source>
        <translation>Computer moves</translation>
    </message>
    <message>
        <source>評估</source>
        <translation>Evaluation</translation>
    </message>
    <message>
        <source>追蹤</source>
        <translation>Trace</translation>
    </message>
    <message>
        <source>PASS</source>
        <translation>PASS</translation>
    </message>
    <message>
        <source>分析：格中數字是下那一步預期的終局子數差（從走方看）；「=」為精確結果；框起來的是最好的一步。</source>
        <translation>Analysis: each number is the final disc difference expected after that move, for the side to move; “=” exact; framed: the best.</translation>
    </message>
</context>
<context>
    <name>reversi::GameFileCommands</name>
    <message>
        <source>無法開啟棋譜：%1</source>
        <translation>Cannot open the game: %1</translation>
    </message>
    <message>
        <source>GGF 棋譜 (*.ggf);;所有檔案 (*)</source>
        <translation>GGF games (*.ggf);;All files (*)</translation>
    </message>
    <message>
        <source>棋局.ggf</source>
        <translation>game.ggf</translation>
    </message>
    <message>
        <source>GGF 棋譜 (*.ggf)</source>
        <translation>GGF games (*.ggf)</translation>
    </message>
    <message>
        <source>無法把棋譜存到 %1：%2</source>
        <translation>Cannot save the game to %1: %2</translation>
    </message>
    <message>
        <source>無法複製棋譜：%1</source>
        <translation>Cannot copy the game: %1</translation>
    </message>
    <message>
        <source>無法貼上棋譜：%1</source>
        <translation>Cannot paste the game: %1</translation>
    </message>
    <message>
        <source>選擇棋局</source>
        <translation>Choose a game</translation>
    </message>
    <message>
        <source>%1 裡的棋局：</source>
        <translation>The games in %1:</translation>
    </message>
    <message>
        <source>？</source>
        <translation>?</translation>
    </message>
    <message>
        <source>未下完</source>
        <translation>unfinished</translation>
    </message>
    <message>
        <source>%1. 黑 %2，白 %3，%4（%5 x %5，%6 手）</source>
        <translation>%1. Black %2, White %3, %4 (%5 x %5, %6 moves)</translation>
    </message>
</context>
<context>
    <name>reversi::GameGraphDock</name>
    <message>
        <source>局勢圖</source>
        <translation>Game graph</translation>
    </message>
    <message>
        <source>依深度</source>
        <translation>by depth</translation>
    </message>
    <message>
        <source>黑方預期領先的子數（向上為黑好，向下為白好）；▲ 失誤：比最佳一步少了超過門檻的子數；虛線是目前這一步。</source>
        <translation>Black&apos;s expected lead in discs (up is good for Black, down for White); ▲ a mistake: a move that lost more discs than the threshold against the best one; the dashed line is the current move.</translation>
    </message>
    <message>
        <source>每個局面的深度</source>
        <translation>Depth for each position</translation>
    </message>
    <message>
        <source>或每個局面的秒數</source>
        <translation>or seconds for each</translation>
    </message>
    <message>
        <source>失誤門檻（子數）</source>
        <translation>Mistake threshold (discs)</translation>
    </message>
</context>
<context>
    <name>reversi::GameStatusBar</name>
    <message>
        <source>%1 PASS</source>
        <translation>%1 passes</translation>
    </message>
    <message>
        <source>輪到%1下</source>
        <translation>%1 to move</translation>
    </message>
    <message>
        <source>電腦思考中…</source>
        <translation>The computer is thinking…</translation>
    </message>
    <message>
        <source>白勝 %1 : %2</source>
        <translation>White wins %1 : %2</translation>
    </message>
    <message>
        <source>黑勝 %1 : %2</source>
        <translation>Black wins %1 : %2</translation>
    </message>
    <message>
        <source>平手 %1 : %2</source>
        <translation>Draw %1 : %2</translation>
    </message>
    <message>
        <source>這一局已經結束：請按「產生空白盤面」開始新的一局。</source>
        <translation>This game is over: press “New board” to start a new one.</translation>
    </message>
    <message>
        <source>提示：電腦找不到可下的棋步。</source>
        <translation>Hint: the computer finds no move to play.</translation>
    </message>
    <message>
        <source>黑 %1 : 白 %2</source>
        <translation>Black %1 : White %2</translation>
    </message>
    <message>
        <source>；</source>
        <translation>; </translation>
    </message>
    <message>
        <source>白</source>
        <translation>White</translation>
    </message>
    <message>
        <source>黑</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>每一步都讓對方無子可下，電腦改以一層評估選步</source>
        <translation>every move leaves the opponent without a reply, so the computer chose by the evaluation alone</translation>
    </message>
    <message>
        <source>對方已離線</source>
        <translation>The partner has left</translation>
    </message>
    <message>
        <source>請等對方下子</source>
        <translation>Please wait for the partner&apos;s move</translation>
    </message>
    <message>
        <source>雙方都不能下，這一局結束：%1</source>
        <translation>Neither side can move: the game is over. %1</translation>
    </message>
    <message>
        <source>%1沒有可下的位置：請按 PASS。</source>
        <translation>%1 has no legal move: press PASS.</translation>
    </message>
</context>
<context>
    <name>reversi::MainWindow</name>
    <message>
        <source>無法下這裡</source>
        <translation>You cannot play there.</translation>
    </message>
    <message numerus="yes">
        <source>從這個局面下棋，會刪掉後面的 %n 手棋。要繼續嗎？</source>
        <translation>
            <numerusform>Playing on from here drops the %n move that follows. Go on?</numerusform>
            <numerusform>Playing on from here drops the %n moves that follow. Go on?</numerusform>
        </translation>
    </message>
    <message>
        <source>設定無法存到 %1：這次的設定在結束後不會留下。</source>
        <translation>The settings cannot be saved to %1: what is set now is lost when the program ends.</translation>
    </message>
    <message>
        <source>這個檔案有 %1 局棋，已開啟第 1 局；「遊戲 → 檔案中的其他棋局」可以換一局。</source>
        <translation>The file holds %1 games; the first is open. Game → Other game of the file opens another.</translation>
    </message>
    <message>
        <source>這一局還沒有存檔。要放棄它嗎？</source>
        <translation>This game is not saved. Drop it?</translation>
    </message>
    <message>
        <source>這一局還沒有存檔。要結束並放棄它嗎？</source>
        <translation>This game is not saved. Quit and drop it?</translation>
    </message>
</context>
<context>
    <name>reversi::MoveListDock</name>
    <message>
        <source>棋譜</source>
        <translation>Move list</translation>
    </message>
    <message>
        <source>開局</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>黑</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>白</source>
        <translation>White</translation>
    </message>
    <message>
        <source>PASS</source>
        <translation>PASS</translation>
    </message>
    <message>
        <source>%1. %2 %3</source>
        <translation>%1. %2 %3</translation>
    </message>
    <message>
        <source>失誤：比最佳一步少了超過門檻的子數</source>
        <translation>A mistake: it lost more discs than the threshold against the best move</translation>
    </message>
</context>
<context>
    <name>reversi::NetworkControls</name>
    <message>
        <source>電腦對戰(Server)</source>
        <translation>Computer match (Server)</translation>
    </message>
    <message>
        <source>對方主機IP</source>
        <translation>Partner&apos;s IP</translation>
    </message>
    <message>
        <source>電腦對戰(Client)</source>
        <translation>Computer match (Client)</translation>
    </message>
</context>
<context>
    <name>reversi::PositionEditor</name>
    <message>
        <source>擺放棋子</source>
        <translation>Set up position</translation>
    </message>
    <message>
        <source>依序換（空→黑→白）</source>
        <translation>Cycle (empty → black → white)</translation>
    </message>
    <message>
        <source>黑子</source>
        <translation>Black stone</translation>
    </message>
    <message>
        <source>白子</source>
        <translation>White stone</translation>
    </message>
    <message>
        <source>空格</source>
        <translation>Empty cell</translation>
    </message>
    <message>
        <source>清空棋盤</source>
        <translation>Clear the board</translation>
    </message>
    <message>
        <source>走方</source>
        <translation>To move</translation>
    </message>
    <message>
        <source>從這裡開始下棋</source>
        <translation>Play from here</translation>
    </message>
    <message>
        <source>棋盤已經下滿了：請至少留一個空格。</source>
        <translation>The board is full: leave at least one cell empty.</translation>
    </message>
    <message>
        <source>這個局面雙方都沒有可下的位置，無法從這裡開始：請讓至少一方能夾住對方的子。</source>
        <translation>Neither side has a legal move in this position, so no game can start from it: let at least one side enclose stones of the other.</translation>
    </message>
    <message>
        <source>%1沒有可下的位置：開始後要先 PASS。</source>
        <translation>%1 has no legal move: the game starts with a pass.</translation>
    </message>
</context>
<context>
    <name>reversi::StatusCaption</name>
    <message>
        <source>黑白棋</source>
        <translation>Reversi</translation>
    </message>
    <message>
        <source>%1下</source>
        <translation>%1 to move</translation>
    </message>
    <message>
        <source>輪到你下</source>
        <translation>Your move</translation>
    </message>
    <message>
        <source>你沒有可下的棋步：PASS 無法傳給對方，這場對戰不能再下去了。</source>
        <translation>You have no legal move: a pass cannot be sent to the partner, so the match cannot go on.</translation>
    </message>
    <message>
        <source>電腦對戰(Server)準備好了</source>
        <translation>Computer match (Server) ready</translation>
    </message>
    <message>
        <source>Client連上</source>
        <translation>Client connected</translation>
    </message>
    <message>
        <source>連上Server</source>
        <translation>Connected to the server</translation>
    </message>
    <message>
        <source>白</source>
        <translation>White</translation>
    </message>
    <message>
        <source>黑</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>電腦思考 %1%（深度 %2）</source>
        <translation>Thinking %1% (depth %2)</translation>
    </message>
    <message>
        <source>電腦思考 %1%</source>
        <translation>Thinking %1%</translation>
    </message>
    <message>
        <source>黑勝</source>
        <translation>Black wins</translation>
    </message>
    <message>
        <source>白勝</source>
        <translation>White wins</translation>
    </message>
    <message>
        <source>平手</source>
        <translation>Draw</translation>
    </message>
</context>
</TS>
