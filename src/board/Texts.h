#pragma once

#include <string_view>

// Every text the program shows or sends, as its Big5 (code page 950) bytes. The window converts
// them for display; the network sends them as they stand.
namespace reversi::texts {

inline constexpr std::string_view Title = "\xB6\xC2\xA5\xD5\xB4\xD1";              // 黑白棋
inline constexpr std::string_view BlackSide = "\xB6\xC2";                          // 黑
inline constexpr std::string_view WhiteSide = "\xA5\xD5";                          // 白
inline constexpr std::string_view BlackWins = "\xB6\xC2\xB3\xD3";                  // 黑勝
inline constexpr std::string_view WhiteWins = "\xA5\xD5\xB3\xD3";                  // 白勝
inline constexpr std::string_view Drawn = "\xA5\xAD\xA4\xE2";                      // 平手
inline constexpr std::string_view Thinking = "\xB9\x71\xB8\xA3\xAB\xE4\xA6\xD2 ";  // 電腦思考
inline constexpr std::string_view ToMove = "\xA4\x55";                             // 下
inline constexpr std::string_view ServerReady =                                    // 電腦對戰(Server)準備好了
    "\xB9\x71\xB8\xA3\xB9\xEF\xBE\xD4(Server)\xB7\xC7\xB3\xC6\xA6\x6E\xA4\x46";
inline constexpr std::string_view ClientConnected = "Client\xB3\x73\xA4\x57";      // Client連上
inline constexpr std::string_view ConnectedToServer = "\xB3\x73\xA4\x57" "Server"; // 連上Server
inline constexpr std::string_view Evaluation = "\xB5\xFB\xA6\xF4";                 // 評估
inline constexpr std::string_view EvaluationPrefix = "\xB5\xFB\xA6\xF4:";          // 評估:
inline constexpr std::string_view CannotPlaceHere =                                // 無法下這裡
    "\xB5\x4C\xAA\x6B\xA4\x55\xB3\x6F\xB8\xCC";

// Control captions.
inline constexpr std::string_view BoardSizeLabel = "\xB9\x43\xC0\xB8\xAE\xE6\xBC\xC6";  // 遊戲格數
inline constexpr std::string_view NewBoardButton =                                  // 產生空白盤面
    "\xB2\xA3\xA5\xCD\xAA\xC5\xA5\xD5\xBD\x4C\xAD\xB1";
inline constexpr std::string_view SideLabel = "\xA8\xAB\xA4\xE8";                    // 走方
inline constexpr std::string_view DepthLabel = "\xAB\xE4\xA6\xD2\xBC\x68\xBC\xC6";   // 思考層數
inline constexpr std::string_view ComputerMoveButton =                              // 讓電腦下子
    "\xC5\xFD\xB9\x71\xB8\xA3\xA4\x55\xA4\x6C";
inline constexpr std::string_view TraceCheck = "\xB0\x6C\xC2\xDC";                   // 追蹤
inline constexpr std::string_view PassButton = "PASS";
inline constexpr std::string_view ServerButton =                                    // 電腦對戰(Server)
    "\xB9\x71\xB8\xA3\xB9\xEF\xBE\xD4(Server)";
inline constexpr std::string_view PeerAddressLabel = "\xB9\xEF\xA4\xE8\xA5\x44\xBE\xF7IP";  // 對方主機IP
inline constexpr std::string_view ClientButton =                                    // 電腦對戰(Client)
    "\xB9\x71\xB8\xA3\xB9\xEF\xBE\xD4(Client)";
inline constexpr std::string_view DefaultPeerAddress = "127.0.0.1";

}  // namespace reversi::texts
