<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A Japanese translation that lacks texts: one finished, one unfinished and empty, the others missing. -->
<TS version="2.1" language="ja" sourcelanguage="zh_TW">
<context>
    <name>reversi::ControlColumn</name>
    <message>
        <source>產生空白盤面</source>
        <translation>新しい盤面</translation>
    </message>
    <message>
        <source>讓電腦下子</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
