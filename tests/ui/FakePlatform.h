#pragma once

#include "ui/Platform.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace reversi::testing {

// The window's dialogs without any box on the screen: message boxes and errors are recorded,
// questions, file dialogs and number dialogs get the answers set here at once, and the flash of a
// played move has no pauses. Errors may go on to the real error box as well.
class FakePlatform : public Platform {
public:
    QStringList messageBoxes;
    QStringList errors;
    bool showErrorBox = false;
    // The questions asked, and the answer every one of them gets.
    QStringList questions;
    bool answer = true;
    // The files the dialogs choose; empty: the person cancels.
    QString fileChosen;
    // The number dialogs asked, and the number every one of them gets; nothing: the person cancels.
    std::vector<NumberQuestion> numberQuestions;
    std::optional<double> numberTyped;

    void messageBox(QWidget*, const QString& text) override { messageBoxes.append(text); }
    void showAbout(QWidget*, const QString&, const QString& text) override { messageBoxes.append(text); }
    void ask(QWidget*, const QString& text, std::function<void(bool)> answered) override
    {
        questions.append(text);
        answered(answer);
    }
    void fileToOpen(QWidget*, const QString&, std::function<void(const QString&)> chosen) override
    {
        if (!fileChosen.isEmpty())
            chosen(fileChosen);
    }
    void fileToSave(QWidget*, const QString&, const QString&, std::function<void(const QString&)> chosen) override
    {
        if (!fileChosen.isEmpty())
            chosen(fileChosen);
    }
    void askNumber(QWidget*, const NumberQuestion& question, std::function<void(double)> typed) override
    {
        numberQuestions.push_back(question);
        if (numberTyped)
            typed(*numberTyped);
    }
    // The lists offered, and the index every one of them gets; nothing: the person cancels.
    std::vector<ItemQuestion> itemQuestions;
    std::optional<int> itemChosen;
    void chooseItem(QWidget*, const ItemQuestion& question, std::function<void(int)> chosen) override
    {
        itemQuestions.push_back(question);
        if (itemChosen)
            chosen(*itemChosen);
    }
    void showError(QWidget* parent, const QString& text) override
    {
        errors.append(text);
        if (showErrorBox)
            Platform::showError(parent, text);
    }
    int flashPauseMs() const override { return 0; }
};

}  // namespace reversi::testing
