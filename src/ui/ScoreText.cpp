#include "ui/ScoreText.h"

namespace reversi {

QString ScoreText::evaluation(const MoveScore& score)
{
    if (score.exact())
        return tr("評估:精確 %1").arg(signedNumber(score.value));
    if (score.depth > 0)
        return tr("評估:%1（深度 %2）").arg(score.value).arg(score.depth);
    return tr("評估:%1").arg(score.value);
}

QString ScoreText::hint(const QString& cell, const MoveScore& score)
{
    if (score.exact())
        return tr("提示：%1（精確 %2）").arg(cell, signedNumber(score.value));
    if (score.depth > 0)
        return tr("提示：%1（評估 %2，深度 %3）").arg(cell).arg(score.value).arg(score.depth);
    return tr("提示：%1（評估 %2）").arg(cell).arg(score.value);
}

// A win shows its plus sign, as a loss shows its minus.
QString ScoreText::signedNumber(int value)
{
    return value > 0 ? QStringLiteral("+%1").arg(value) : QString::number(value);
}

}  // namespace reversi
