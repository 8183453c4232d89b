<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="zh_TW">
<context>
    <name>BoardSpeech</name>
    <message>
        <source>空</source>
        <translation>빈 칸</translation>
    </message>
    <message>
        <source>白</source>
        <translation>백</translation>
    </message>
    <message>
        <source>黑</source>
        <translation>흑</translation>
    </message>
    <message>
        <source>棋盤，%1 x %1</source>
        <translation>판, %1 x %1</translation>
    </message>
    <message>
        <source>可下</source>
        <translation>둘 수 있음</translation>
    </message>
    <message>
        <source>最後一手</source>
        <translation>마지막 수</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>힌트</translation>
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
        <translation>생각 시간</translation>
    </message>
    <message>
        <source>電腦每一步思考的秒數（0：依搜尋深度）：</source>
        <translation>컴퓨터가 한 수마다 생각하는 초(0: 탐색 깊이로 결정):</translation>
    </message>
    <message>
        <source>完美終盤</source>
        <translation>종반 완전 읽기</translation>
    </message>
    <message>
        <source>剩下幾個空格時電腦改以精確計算下完（0：不使用）：</source>
        <translation>빈칸이 몇 개 남았을 때부터 컴퓨터가 끝까지 정확히 계산해서 둘지(0: 사용 안 함):</translation>
    </message>
    <message>
        <source>關於黑白棋</source>
        <translation>리버시 정보</translation>
    </message>
    <message>
        <source>&lt;h3&gt;黑白棋 %1&lt;/h3&gt;&lt;p&gt;在 4 到 20 格見方的棋盤上與電腦對弈，或讓兩台電腦透過網路對戰。&lt;/p&gt;&lt;p&gt;&lt;b&gt;規則：&lt;/b&gt;黑白雙方輪流下子。新下的子要和己方的另一子夾住對方一子以上（橫、直、斜皆可），被夾住的子全部翻成己方的顏色。沒有可下的位置時必須 PASS。雙方都不能下時棋局結束，子多的一方獲勝。&lt;/p&gt;&lt;p&gt;以 MIT 授權條款發行。&lt;/p&gt;</source>
        <translation>&lt;h3&gt;리버시 %1&lt;/h3&gt;&lt;p&gt;한 변이 4~20칸인 판에서 컴퓨터와 대국하거나, 두 컴퓨터가 네트워크로 대전하게 할 수 있습니다.&lt;/p&gt;&lt;p&gt;&lt;b&gt;규칙:&lt;/b&gt; 흑과 백이 번갈아 돌을 놓습니다. 새로 놓는 돌과 자기의 다른 돌 사이에 상대 돌을 하나 이상 끼워야 합니다(가로, 세로, 대각선 모두 가능). 끼인 돌은 모두 뒤집혀 자기 색이 됩니다. 둘 곳이 없으면 패스해야 합니다. 양쪽 모두 둘 수 없으면 대국이 끝나고, 돌이 많은 쪽이 이깁니다.&lt;/p&gt;&lt;p&gt;MIT 라이선스로 배포합니다.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>GameMenus</name>
    <message>
        <source>遊戲(&amp;G)</source>
        <translation>게임(&amp;G)</translation>
    </message>
    <message>
        <source>新局(&amp;N)</source>
        <translation>새 대국(&amp;N)</translation>
    </message>
    <message>
        <source>開啟棋譜(&amp;O)…</source>
        <translation>기보 열기(&amp;O)…</translation>
    </message>
    <message>
        <source>檔案中的其他棋局(&amp;F)…</source>
        <translation>파일의 다른 대국(&amp;F)…</translation>
    </message>
    <message>
        <source>儲存棋譜(&amp;S)</source>
        <translation>기보 저장(&amp;S)</translation>
    </message>
    <message>
        <source>另存棋譜(&amp;A)…</source>
        <translation>다른 이름으로 기보 저장(&amp;A)…</translation>
    </message>
    <message>
        <source>悔棋(&amp;U)</source>
        <translation>무르기(&amp;U)</translation>
    </message>
    <message>
        <source>重下(&amp;R)</source>
        <translation>다시 두기(&amp;R)</translation>
    </message>
    <message>
        <source>提示(&amp;H)</source>
        <translation>힌트(&amp;H)</translation>
    </message>
    <message>
        <source>思考時間(&amp;T)…</source>
        <translation>생각 시간(&amp;T)…</translation>
    </message>
    <message>
        <source>完美終盤(&amp;E)…</source>
        <translation>종반 완전 읽기(&amp;E)…</translation>
    </message>
    <message>
        <source>棋力(&amp;L)</source>
        <translation>기력(&amp;L)</translation>
    </message>
    <message>
        <source>設計(&amp;C)</source>
        <translation>클래식(&amp;C)</translation>
    </message>
    <message>
        <source>強(&amp;S)</source>
        <translation>강함(&amp;S)</translation>
    </message>
    <message>
        <source>由我下網路對戰(&amp;I)</source>
        <translation>네트워크 대전을 직접 두기(&amp;I)</translation>
    </message>
    <message>
        <source>放棄未存的棋局前先問我(&amp;K)</source>
        <translation>저장하지 않은 대국을 버리기 전에 묻기(&amp;K)</translation>
    </message>
    <message>
        <source>結束(&amp;Q)</source>
        <translation>종료(&amp;Q)</translation>
    </message>
    <message>
        <source>編輯(&amp;E)</source>
        <translation>편집(&amp;E)</translation>
    </message>
    <message>
        <source>複製棋譜(&amp;C)</source>
        <translation>기보 복사(&amp;C)</translation>
    </message>
    <message>
        <source>貼上棋譜(&amp;P)</source>
        <translation>기보 붙여넣기(&amp;P)</translation>
    </message>
    <message>
        <source>擺放棋子(&amp;S)…</source>
        <translation>판 편집(&amp;S)…</translation>
    </message>
    <message>
        <source>檢視(&amp;V)</source>
        <translation>보기(&amp;V)</translation>
    </message>
    <message>
        <source>顯示合法棋步(&amp;L)</source>
        <translation>둘 수 있는 곳 표시(&amp;L)</translation>
    </message>
    <message>
        <source>標示最後一手(&amp;M)</source>
        <translation>마지막 수 표시(&amp;M)</translation>
    </message>
    <message>
        <source>分析(&amp;A)</source>
        <translation>분석(&amp;A)</translation>
    </message>
    <message>
        <source>棋譜(&amp;R)</source>
        <translation>기보(&amp;R)</translation>
    </message>
    <message>
        <source>局勢圖(&amp;G)</source>
        <translation>형세 그래프(&amp;G)</translation>
    </message>
    <message>
        <source>說明(&amp;H)</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>關於黑白棋(&amp;A)</source>
        <translation>리버시 정보(&amp;A)</translation>
    </message>
    <message>
        <source>PASS(&amp;P)</source>
        <translation>패스(&amp;P)</translation>
    </message>
</context>
<context>
    <name>MatchErrorText</name>
    <message>
        <source>對方傳來的棋步 (%1, %2) 不在 %3 x %3 的棋盤上，已略過。請兩邊重新開始對戰。</source>
        <translation>상대가 보낸 수 (%1, %2)는 %3 x %3 판 밖에 있어서 무시했습니다. 양쪽에서 대전을 다시 시작하세요.</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>黑白棋</source>
        <translation>리버시</translation>
    </message>
</context>
<context>
    <name>RecordNames</name>
    <message>
        <source>玩家</source>
        <translation>플레이어</translation>
    </message>
    <message>
        <source>電腦，每步 %1 秒</source>
        <translation>컴퓨터, 한 수 %1초</translation>
    </message>
    <message>
        <source>電腦，深度 %1</source>
        <translation>컴퓨터, 깊이 %1</translation>
    </message>
    <message>
        <source>，完美終盤 %1 空格</source>
        <translation>, 빈칸 %1개부터 완전 읽기</translation>
    </message>
</context>
<context>
    <name>ScoreText</name>
    <message>
        <source>評估:精確 %1</source>
        <translation>평가: 정확 %1</translation>
    </message>
    <message>
        <source>評估:%1（深度 %2）</source>
        <translation>평가: %1(깊이 %2)</translation>
    </message>
    <message>
        <source>評估:%1</source>
        <translation>평가: %1</translation>
    </message>
    <message>
        <source>提示：%1（精確 %2）</source>
        <translation>힌트: %1(정확 %2)</translation>
    </message>
    <message>
        <source>提示：%1（評估 %2，深度 %3）</source>
        <translation>힌트: %1(평가 %2, 깊이 %3)</translation>
    </message>
    <message>
        <source>提示：%1（評估 %2）</source>
        <translation>힌트: %1(평가 %2)</translation>
    </message>
</context>
<context>
    <name>SocketErrorText</name>
    <message>
        <source>沒有對方主機的位址：請在「對方主機IP」欄填入 Server 的 IP 位址或主機名稱，再按一次「電腦對戰(Client)」。</source>
        <translation>상대 호스트 주소가 없습니다. “상대 호스트 IP” 칸에 Server의 IP 주소나 호스트 이름을 입력하고 “컴퓨터 대전(Client)” 버튼을 다시 누르세요.</translation>
    </message>
    <message>
        <source>已經連著 %1，不能改連 %2：目前的連線還在。要連別台主機，請等 Server 結束這個連線（Server 再按一次「電腦對戰(Server)」）後再試。</source>
        <translation>이미 %1에 연결되어 있어 %2에 연결할 수 없습니다. 지금의 연결이 아직 살아 있습니다. 다른 호스트에 연결하려면 Server가 이 연결을 끝낼 때까지(Server에서 “컴퓨터 대전(Server)” 버튼을 다시 누름) 기다린 뒤 다시 시도하세요.</translation>
    </message>
    <message>
        <source>和 %1 的連線出錯（%2），連線已關閉。請兩邊重新開始對戰。</source>
        <translation>상대(%1)와의 연결에 오류가 생겨(%2) 연결을 닫았습니다. 양쪽에서 대전을 다시 시작하세요.</translation>
    </message>
    <message>
        <source>連接埠 %1</source>
        <translation>포트 %1</translation>
    </message>
    <message>
        <source>位址 %1 的連接埠 %2</source>
        <translation>주소 %1의 포트 %2</translation>
    </message>
    <message>
        <source>無法在%1 上等待連線：</source>
        <translation>%1에서 연결을 기다릴 수 없습니다: </translation>
    </message>
    <message>
        <source>權限不足。一般使用者不能使用 1024 以下的連接埠，請用 --port 選項改用其他連接埠（例如 --port 10000），兩邊要用同一個。（%1）</source>
        <translation>권한이 부족합니다. 일반 사용자는 1024 미만의 포트를 쓸 수 없으니 --port 옵션으로 다른 포트를 지정하세요(예: --port 10000). 양쪽이 같은 포트를 써야 합니다. (%1)</translation>
    </message>
    <message>
        <source>這個連接埠已經有程式在用，也許是另一個已在等待連線的本程式。請先結束那個程式，或用 --port 選項改用其他連接埠，兩邊要用同一個。（%1）</source>
        <translation>이 포트는 이미 다른 프로그램이 쓰고 있습니다. 연결을 기다리고 있는 이 프로그램의 다른 사본일 수 있습니다. 그 프로그램을 먼저 끝내거나 --port 옵션으로 다른 포트를 지정하세요. 양쪽이 같은 포트를 써야 합니다. (%1)</translation>
    </message>
    <message>
        <source>%1 不是這台電腦的位址。請用 --listen 選項改填這台電腦自己的位址（例如 127.0.0.1 只讓本機連線），或不用 --listen，在所有位址上等待連線。（%2）</source>
        <translation>%1 주소는 이 컴퓨터의 주소가 아닙니다. --listen 옵션에 이 컴퓨터 자신의 주소를 지정하거나(예: 127.0.0.1이면 이 컴퓨터에서만 연결할 수 있습니다) --listen 없이 모든 주소에서 연결을 기다리세요. (%2)</translation>
    </message>
    <message>
        <source>這台電腦不能用 %1 這種位址，也許沒有開啟 IPv6。請用 --listen 選項改填 IPv4 位址，或不用 --listen。（%2）</source>
        <translation>이 컴퓨터는 %1 같은 주소를 쓸 수 없습니다. IPv6가 꺼져 있을 수 있습니다. --listen 옵션에 IPv4 주소를 지정하거나 --listen을 빼세요. (%2)</translation>
    </message>
    <message>
        <source>稍後會自動再試，已經連上的對戰照常進行。（%1）</source>
        <translation>잠시 후 자동으로 다시 시도합니다. 이미 연결된 대전은 그대로 진행됩니다. (%1)</translation>
    </message>
    <message>
        <source>連接埠 %1 上的連線太多，系統資源用完了，暫時無法接受新的連線。</source>
        <translation>포트 %1의 연결이 너무 많아 시스템 자원이 바닥났습니다. 당분간 새 연결을 받을 수 없습니다. </translation>
    </message>
    <message>
        <source>無法接受連接埠 %1 上的新連線。</source>
        <translation>포트 %1에서 새 연결을 받을 수 없습니다. </translation>
    </message>
    <message>
        <source>找不到主機 %1（%2）。請檢查「對方主機IP」欄裡的位址。</source>
        <translation>호스트를 찾을 수 없습니다: %1 (%2). “상대 호스트 IP” 칸의 주소를 확인하세요.</translation>
    </message>
    <message>
        <source>無法連上 %1 的連接埠 %2（%3）。請確認對方已按下「電腦對戰(Server)」，而且兩邊用同一個連接埠。</source>
        <translation>%1의 포트 %2에 연결할 수 없습니다(%3). 상대가 “컴퓨터 대전(Server)” 버튼을 눌렀는지, 양쪽이 같은 포트를 쓰는지 확인하세요.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>無法把棋局記錄到 %1：%2</source>
        <translation>대국을 %1에 기록할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>無法開啟棋譜：%1</source>
        <translation>기보를 열 수 없습니다: %1</translation>
    </message>
    <message>
        <source>棋盤 %1 x %1，思考層數 %2，連接埠 %3</source>
        <translation>판 %1 x %1, 탐색 깊이 %2, 포트 %3</translation>
    </message>
    <message>
        <source>無視窗模式：Server，在 %1 上等待連線；%2</source>
        <translation>창 없는 모드: Server, %1에서 연결 대기; %2</translation>
    </message>
    <message>
        <source>無視窗模式：Client，連到 %1；%2</source>
        <translation>창 없는 모드: Client, %1에 연결; %2</translation>
    </message>
    <message>
        <source>無視窗模式：沒有指定 --server 或 --client，只等待結束；%1</source>
        <translation>창 없는 모드: --server도 --client도 지정되지 않아 종료만 기다립니다; %1</translation>
    </message>
    <message>
        <source>這個 Qt 不能轉換 Big5（代碼頁 950）文字：請安裝以 ICU 建置的 Qt。</source>
        <translation>이 Qt는 Big5(코드 페이지 950) 텍스트를 변환할 수 없습니다. ICU로 빌드한 Qt를 설치하세요.</translation>
    </message>
</context>
<context>
    <name>reversi::BoardAnnouncer</name>
    <message>
        <source>新的一局，%1 x %1</source>
        <translation>새 대국, %1 x %1</translation>
    </message>
    <message>
        <source>開始的局面</source>
        <translation>시작 국면</translation>
    </message>
    <message>
        <source>第 %1 手後的局面</source>
        <translation>%1수 뒤의 국면</translation>
    </message>
    <message>
        <source>。</source>
        <translation>.</translation>
    </message>
    <message>
        <source>%1 PASS</source>
        <translation>%1 패스</translation>
    </message>
    <message>
        <source>%1下 %2</source>
        <translation>%1 %2에 둠</translation>
    </message>
    <message>
        <source>%1下 %2，翻 %3</source>
        <translation>%1 %2에 둠, %3 뒤집음</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>reversi::ControlColumn</name>
    <message>
        <source>遊戲格數</source>
        <translation>판 크기</translation>
    </message>
    <message>
        <source>產生空白盤面</source>
        <translation>새 판</translation>
    </message>
    <message>
        <source>走方</source>
        <translation>차례</translation>
    </message>
    <message>
        <source>思考層數</source>
        <translation>탐색 깊이</translation>
    </message>
    <message>
        <source>讓電腦下子</source>
        <translation>컴퓨터가 두기</translation>
    </message>
    <message>
        <source>評估</source>
        <translation>평가</translation>
    </message>
    <message>
        <source>追蹤</source>
        <translation>추적</translation>
    </message>
    <message>
        <source>PASS</source>
        <translation>패스</translation>
    </message>
    <message>
        <source>分析：格中數字是下那一步預期的終局子數差（從走方看）；「=」為精確結果；框起來的是最好的一步。</source>
        <translation>분석: 숫자는 그 수로 예상되는 최종 돌 차이(둘 차례 기준); “=”는 확정; 테두리는 최선의 수.</translation>
    </message>
</context>
<context>
    <name>reversi::GameFileCommands</name>
    <message>
        <source>無法開啟棋譜：%1</source>
        <translation>기보를 열 수 없습니다: %1</translation>
    </message>
    <message>
        <source>GGF 棋譜 (*.ggf);;所有檔案 (*)</source>
        <translation>GGF 기보 (*.ggf);;모든 파일 (*)</translation>
    </message>
    <message>
        <source>選擇棋局</source>
        <translation>대국 선택</translation>
    </message>
    <message>
        <source>%1 裡的棋局：</source>
        <translation>%1의 대국:</translation>
    </message>
    <message>
        <source>？</source>
        <translation>?</translation>
    </message>
    <message>
        <source>未下完</source>
        <translation>끝나지 않음</translation>
    </message>
    <message>
        <source>%1. 黑 %2，白 %3，%4（%5 x %5，%6 手）</source>
        <translation>%1. 흑 %2, 백 %3, %4(%5 x %5, %6수)</translation>
    </message>
    <message>
        <source>棋局.ggf</source>
        <translation>대국.ggf</translation>
    </message>
    <message>
        <source>GGF 棋譜 (*.ggf)</source>
        <translation>GGF 기보 (*.ggf)</translation>
    </message>
    <message>
        <source>無法把棋譜存到 %1：%2</source>
        <translation>기보를 %1에 저장할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>無法複製棋譜：%1</source>
        <translation>기보를 복사할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>無法貼上棋譜：%1</source>
        <translation>기보를 붙여넣을 수 없습니다: %1</translation>
    </message>
</context>
<context>
    <name>reversi::GameGraphDock</name>
    <message>
        <source>局勢圖</source>
        <translation>형세 그래프</translation>
    </message>
    <message>
        <source>依深度</source>
        <translation>깊이로</translation>
    </message>
    <message>
        <source>黑方預期領先的子數（向上為黑好，向下為白好）；▲ 失誤：比最佳一步少了超過門檻的子數；虛線是目前這一步。</source>
        <translation>흑이 앞설 것으로 예상되는 돌 수(위는 흑 유리, 아래는 백 유리); ▲ 실수: 최선의 수보다 기준을 넘게 돌을 잃은 수; 점선은 현재 수.</translation>
    </message>
    <message>
        <source>每個局面的深度</source>
        <translation>국면마다 깊이</translation>
    </message>
    <message>
        <source>或每個局面的秒數</source>
        <translation>또는 국면마다 초</translation>
    </message>
    <message>
        <source>失誤門檻（子數）</source>
        <translation>실수 기준(돌 수)</translation>
    </message>
</context>
<context>
    <name>reversi::GameStatusBar</name>
    <message>
        <source>%1 PASS</source>
        <translation>%1 패스</translation>
    </message>
    <message>
        <source>輪到%1下</source>
        <translation>%1 차례</translation>
    </message>
    <message>
        <source>電腦思考中…</source>
        <translation>컴퓨터가 생각하는 중…</translation>
    </message>
    <message>
        <source>雙方都不能下，這一局結束：%1</source>
        <translation>양쪽 모두 둘 수 없어 대국이 끝났습니다: %1</translation>
    </message>
    <message>
        <source>%1沒有可下的位置：請按 PASS。</source>
        <translation>%1은 둘 곳이 없습니다. 패스를 누르세요.</translation>
    </message>
    <message>
        <source>白勝 %1 : %2</source>
        <translation>백 승 %1 : %2</translation>
    </message>
    <message>
        <source>黑勝 %1 : %2</source>
        <translation>흑 승 %1 : %2</translation>
    </message>
    <message>
        <source>平手 %1 : %2</source>
        <translation>무승부 %1 : %2</translation>
    </message>
    <message>
        <source>這一局已經結束：請按「產生空白盤面」開始新的一局。</source>
        <translation>이 대국은 끝났습니다. “새 판”을 눌러 새 대국을 시작하세요.</translation>
    </message>
    <message>
        <source>每一步都讓對方無子可下，電腦改以一層評估選步</source>
        <translation>모든 수가 상대를 둘 곳 없게 만들어 컴퓨터가 한 수 평가로 수를 골랐습니다</translation>
    </message>
    <message>
        <source>對方已離線</source>
        <translation>상대가 연결을 끊었습니다</translation>
    </message>
    <message>
        <source>請等對方下子</source>
        <translation>상대가 둘 때까지 기다리세요</translation>
    </message>
    <message>
        <source>提示：電腦找不到可下的棋步。</source>
        <translation>힌트: 컴퓨터가 둘 수 있는 수를 찾지 못했습니다.</translation>
    </message>
    <message>
        <source>黑 %1 : 白 %2</source>
        <translation>흑 %1 : 백 %2</translation>
    </message>
    <message>
        <source>；</source>
        <translation>; </translation>
    </message>
    <message>
        <source>白</source>
        <translation>백</translation>
    </message>
    <message>
        <source>黑</source>
        <translation>흑</translation>
    </message>
</context>
<context>
    <name>reversi::MainWindow</name>
    <message>
        <source>這個檔案有 %1 局棋，已開啟第 1 局；「遊戲 → 檔案中的其他棋局」可以換一局。</source>
        <translation>이 파일에는 대국이 %1개 있으며 첫 번째 대국을 열었습니다. “게임 → 파일의 다른 대국”에서 다른 대국으로 바꿀 수 있습니다.</translation>
    </message>
    <message>
        <source>設定無法存到 %1：這次的設定在結束後不會留下。</source>
        <translation>설정을 %1에 저장할 수 없습니다. 이번 설정은 종료하면 사라집니다.</translation>
    </message>
    <message>
        <source>無法下這裡</source>
        <translation>여기에는 둘 수 없습니다.</translation>
    </message>
    <message numerus="yes">
        <source>從這個局面下棋，會刪掉後面的 %n 手棋。要繼續嗎？</source>
        <translation>
            <numerusform>이 국면에서 두면 뒤의 %n수가 지워집니다. 계속할까요?</numerusform>
        </translation>
    </message>
    <message>
        <source>這一局還沒有存檔。要放棄它嗎？</source>
        <translation>이 대국은 아직 저장하지 않았습니다. 버릴까요?</translation>
    </message>
    <message>
        <source>這一局還沒有存檔。要結束並放棄它嗎？</source>
        <translation>이 대국은 아직 저장하지 않았습니다. 종료하고 버릴까요?</translation>
    </message>
</context>
<context>
    <name>reversi::MoveListDock</name>
    <message>
        <source>棋譜</source>
        <translation>기보</translation>
    </message>
    <message>
        <source>開局</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>失誤：比最佳一步少了超過門檻的子數</source>
        <translation>실수: 최선의 수보다 기준을 넘게 돌을 잃은 수</translation>
    </message>
    <message>
        <source>黑</source>
        <translation>흑</translation>
    </message>
    <message>
        <source>白</source>
        <translation>백</translation>
    </message>
    <message>
        <source>PASS</source>
        <translation>패스</translation>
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
        <translation>컴퓨터 대전(Server)</translation>
    </message>
    <message>
        <source>對方主機IP</source>
        <translation>상대 호스트 IP</translation>
    </message>
    <message>
        <source>電腦對戰(Client)</source>
        <translation>컴퓨터 대전(Client)</translation>
    </message>
</context>
<context>
    <name>reversi::PositionEditor</name>
    <message>
        <source>擺放棋子</source>
        <translation>판 편집</translation>
    </message>
    <message>
        <source>依序換（空→黑→白）</source>
        <translation>차례로 바꾸기(빈칸→흑→백)</translation>
    </message>
    <message>
        <source>黑子</source>
        <translation>흑돌</translation>
    </message>
    <message>
        <source>白子</source>
        <translation>백돌</translation>
    </message>
    <message>
        <source>空格</source>
        <translation>빈칸</translation>
    </message>
    <message>
        <source>清空棋盤</source>
        <translation>판 비우기</translation>
    </message>
    <message>
        <source>走方</source>
        <translation>차례</translation>
    </message>
    <message>
        <source>從這裡開始下棋</source>
        <translation>여기서부터 두기</translation>
    </message>
    <message>
        <source>棋盤已經下滿了：請至少留一個空格。</source>
        <translation>판이 가득 찼습니다. 빈칸을 하나 이상 남기세요.</translation>
    </message>
    <message>
        <source>這個局面雙方都沒有可下的位置，無法從這裡開始：請讓至少一方能夾住對方的子。</source>
        <translation>이 국면에서는 양쪽 모두 둘 곳이 없어 여기서 시작할 수 없습니다. 적어도 한쪽이 상대 돌을 끼울 수 있게 하세요.</translation>
    </message>
    <message>
        <source>%1沒有可下的位置：開始後要先 PASS。</source>
        <translation>%1은 둘 곳이 없습니다. 시작하면 먼저 패스합니다.</translation>
    </message>
</context>
<context>
    <name>reversi::StatusCaption</name>
    <message>
        <source>黑白棋</source>
        <translation>리버시</translation>
    </message>
    <message>
        <source>%1下</source>
        <translation>%1 차례</translation>
    </message>
    <message>
        <source>輪到你下</source>
        <translation>당신 차례입니다</translation>
    </message>
    <message>
        <source>你沒有可下的棋步：PASS 無法傳給對方，這場對戰不能再下去了。</source>
        <translation>둘 수 있는 수가 없습니다. 패스는 상대에게 보낼 수 없어 이 대전을 더 이어갈 수 없습니다.</translation>
    </message>
    <message>
        <source>電腦對戰(Server)準備好了</source>
        <translation>컴퓨터 대전(Server) 준비 완료</translation>
    </message>
    <message>
        <source>Client連上</source>
        <translation>Client 연결됨</translation>
    </message>
    <message>
        <source>連上Server</source>
        <translation>Server에 연결됨</translation>
    </message>
    <message>
        <source>白</source>
        <translation>백</translation>
    </message>
    <message>
        <source>黑</source>
        <translation>흑</translation>
    </message>
    <message>
        <source>電腦思考 %1%（深度 %2）</source>
        <translation>컴퓨터 생각 중 %1%(깊이 %2)</translation>
    </message>
    <message>
        <source>電腦思考 %1%</source>
        <translation>컴퓨터 생각 중 %1%</translation>
    </message>
    <message>
        <source>黑勝</source>
        <translation>흑 승</translation>
    </message>
    <message>
        <source>白勝</source>
        <translation>백 승</translation>
    </message>
    <message>
        <source>平手</source>
        <translation>무승부</translation>
    </message>
</context>
</TS>
