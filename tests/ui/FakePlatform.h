#pragma once

#include "ui/Platform.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace reversi::testing {

// The window's platform services without pauses or modal boxes: message boxes and errors are
// recorded, and a hook runs whenever pending events are let through, as queued input would.
// Errors may go on to the real error box as well.
class FakePlatform : public Platform {
public:
    QStringList messageBoxes;
    QStringList errors;
    int pauses = 0;
    int pendingEventRuns = 0;
    std::function<void()> onPendingEvents;
    bool showErrorBox = false;
    // The questions asked, and the answer every one of them gets.
    QStringList questions;
    bool answer = true;
    // The files the dialogs choose; empty: the person cancels.
    QString fileChosen;
    // The number dialogs asked, and the number every one of them gets; nothing: the person cancels.
    std::vector<NumberQuestion> numberQuestions;
    std::optional<double> numberTyped;

    void processPendingEvents() override
    {
        ++pendingEventRuns;
        QCoreApplication::processEvents();
        if (onPendingEvents)
            onPendingEvents();
    }
    void pause(int) override { ++pauses; }
    void messageBox(QWidget*, const QString& text) override { messageBoxes.append(text); }
    void showAbout(QWidget*, const QString&, const QString& text) override { messageBoxes.append(text); }
    bool ask(QWidget*, const QString& text) override
    {
        questions.append(text);
        return answer;
    }
    QString fileToOpen(QWidget*, const QString&) override { return fileChosen; }
    QString fileToSave(QWidget*, const QString&, const QString&) override { return fileChosen; }
    std::optional<double> askNumber(QWidget*, const NumberQuestion& question) override
    {
        numberQuestions.push_back(question);
        return numberTyped;
    }
    void showError(QWidget* parent, const QString& text) override
    {
        errors.append(text);
        if (showErrorBox)
            Platform::showError(parent, text);
    }
};

}  // namespace reversi::testing
