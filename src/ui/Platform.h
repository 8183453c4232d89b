#pragma once

#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>

#include <optional>

class QString;
class QWidget;

namespace reversi {

// The platform services the window's operations call in the middle of their work: letting pending
// events run, holding the thread for a moment, the modal message box and the error display. The
// program uses these real ones; tests and the headless mode replace the slow and the modal ones.
class Platform {
    Q_DECLARE_TR_FUNCTIONS(Platform)

public:
    virtual ~Platform() = default;

    // Handles every event waiting in the queue (repaints, input, socket events), then returns.
    virtual void processPendingEvents();
    // Holds the thread; no event is handled meanwhile.
    virtual void pause(int milliseconds);
    // A modal box with the text and one OK button; returns when the person has closed it.
    virtual void messageBox(QWidget* parent, const QString& text);
    // A modal question with Yes and No; answers whether the person said yes.
    virtual bool ask(QWidget* parent, const QString& text);
    // The file dialogs: the file the person chose, or an empty text when they cancelled.
    virtual QString fileToOpen(QWidget* parent, const QString& filter);
    virtual QString fileToSave(QWidget* parent, const QString& filter, const QString& suggested);
    // A number the person types in a dialog, `value` to start with, within minimum..maximum with
    // `decimals` places; nothing when they cancel.
    struct NumberQuestion {
        QString title;
        QString label;
        double value = 0;
        double minimum = 0;
        double maximum = 0;
        int decimals = 0;
    };
    virtual std::optional<double> askNumber(QWidget* parent, const NumberQuestion& question);
    // The program's About box, with its icon; returns when the person has closed it.
    virtual void showAbout(QWidget* parent, const QString& title, const QString& text);
    // Shows the text of a failure with an error icon; the program goes on at once. Failures that
    // come while the box is still open join it, so a flood of them cannot bury the window.
    virtual void showError(QWidget* parent, const QString& text);

private:
    static constexpr int ErrorsShown = 8;

    QPointer<QMessageBox> errorBox_;
    QStringList errors_;
};

}  // namespace reversi
