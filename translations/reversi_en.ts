<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_TW">
<context>
    <name>Platform</name>
    <message>
        <source>黑白棋</source>
        <translation>Reversi</translation>
    </message>
</context>
<context>
    <name>reversi::MainWindow</name>
    <message>
        <source>黑白棋</source>
        <translation>Reversi</translation>
    </message>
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
        <source>電腦對戰(Server)</source>
        <translation>Computer match (Server)</translation>
    </message>
    <message>
        <source>對方主機IP</source>
        <translation>Partner's IP</translation>
    </message>
    <message>
        <source>電腦對戰(Client)</source>
        <translation>Computer match (Client)</translation>
    </message>
    <message>
        <source>無法下這裡</source>
        <translation>You cannot play there.</translation>
    </message>
    <message>
        <source>電腦對戰(Server)準備好了</source>
        <translation>Computer match (Server) ready</translation>
    </message>
    <message>
        <source>對方傳來的棋步 (%1, %2) 不在 %3 x %3 的棋盤上，已略過。請兩邊重新開始對戰。</source>
        <translation>The partner's move (%1, %2) lies off the %3 x %3 board and was skipped. Please start the match anew on both sides.</translation>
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
        <source>電腦思考 %1%</source>
        <translation>Thinking %1%</translation>
    </message>
    <message>
        <source>評估:%1</source>
        <translation>Evaluation: %1</translation>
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
    <message>
        <source>%1下</source>
        <translation>%1 to move</translation>
    </message>
    <message>
        <source>Client連上</source>
        <translation>Client connected</translation>
    </message>
    <message>
        <source>連上Server</source>
        <translation>Connected to the server</translation>
    </message>
</context>
</TS>
