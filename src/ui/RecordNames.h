#pragma once

#include "board/Ggf.h"

#include <QCoreApplication>
#include <QString>

namespace reversi {

class GamePlay;

// How a record of the game in play names it: this program, the date it began, and its players
// (the person, the computer with how it thinks, the partner's address) in the window's language.
class RecordNames {
    Q_DECLARE_TR_FUNCTIONS(RecordNames)

public:
    static RecordTags tagsOf(const GamePlay& play);

private:
    static QString playerNames(const GamePlay& play, char colour);
    static QString computerName(const GamePlay& play);
};

}  // namespace reversi
