#include "ui/ScoreText.h"

#include "engine/StrongEvaluation.h"

namespace reversi {

QString ScoreText::evaluation(const MoveScore& score)
{
    if (score.exact())
        return tr("評估:精確 %1").arg(signedNumber(score.value));
    const QString value = number(score);
    if (score.depth > 0)
        return tr("評估:%1（深度 %2）").arg(value).arg(score.depth);
    return tr("評估:%1").arg(value);
}

QString ScoreText::hint(const QString& cell, const MoveScore& score)
{
    if (score.exact())
        return tr("提示：%1（精確 %2）").arg(cell, signedNumber(score.value));
    const QString value = number(score);
    if (score.depth > 0)
        return tr("提示：%1（評估 %2，深度 %3）").arg(cell, value).arg(score.depth);
    return tr("提示：%1（評估 %2）").arg(cell, value);
}

// The classic search's weighted stones as a whole number; the strong search's discs with a sign
// and one decimal, as the analysis shows them.
QString ScoreText::number(const MoveScore& score)
{
    if (score.strong())
        return discs(static_cast<double>(score.value) / strong::UnitsPerDisc);
    return QString::number(score.value);
}

QString ScoreText::discs(double value)
{
    const QString text = QString::number(value, 'f', 1);
    return value > 0 ? QStringLiteral("+") + text : text;
}

// A win shows its plus sign, as a loss shows its minus.
QString ScoreText::signedNumber(int value)
{
    return value > 0 ? QStringLiteral("+%1").arg(value) : QString::number(value);
}

}  // namespace reversi
