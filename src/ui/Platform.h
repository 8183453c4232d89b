#pragma once

#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>

#include <functional>

class QString;
class QWidget;

namespace reversi {

// The dialogs the window opens: a message box, a question, the file dialogs, a number to type,
// the About box and the error display. Each opens without waiting (none runs an event loop of
// its own) and hands what the person decided to a callback when they close it; a dialog that is
// cancelled calls nothing. The program uses these real ones; tests replace them.
class Platform {
    Q_DECLARE_TR_FUNCTIONS(Platform)

public:
    virtual ~Platform() = default;

    // A box with the text and one OK button, modal to `parent`.
    virtual void messageBox(QWidget* parent, const QString& text);
    // A question with Yes and No, modal to `parent`: `answered` gets whether the person said yes.
    virtual void ask(QWidget* parent, const QString& text, std::function<void(bool)> answered);
    // The file dialogs: `chosen` gets the file the person chose.
    virtual void fileToOpen(QWidget* parent, const QString& filter, std::function<void(const QString&)> chosen);
    virtual void fileToSave(QWidget* parent, const QString& filter, const QString& suggested,
                            std::function<void(const QString&)> chosen);
    // A number the person types in a dialog, `value` to start with, within minimum..maximum with
    // `decimals` places.
    struct NumberQuestion {
        QString title;
        QString label;
        double value = 0;
        double minimum = 0;
        double maximum = 0;
        int decimals = 0;
    };
    virtual void askNumber(QWidget* parent, const NumberQuestion& question, std::function<void(double)> typed);
    // One of `items` the person chooses in a dialog, the first to start with: `chosen` gets its
    // index.
    struct ItemQuestion {
        QString title;
        QString label;
        QStringList items;
    };
    virtual void chooseItem(QWidget* parent, const ItemQuestion& question, std::function<void(int)> chosen);
    // The program's About box, with its icon.
    virtual void showAbout(QWidget* parent, const QString& title, const QString& text);
    // Shows the text of a failure with an error icon. Failures that come while the box is still
    // open join it, so a flood of them cannot bury the window.
    virtual void showError(QWidget* parent, const QString& text);
    // How long each frame of a played move's flash stands, in milliseconds.
    virtual int flashPauseMs() const;

private:
    static constexpr int ErrorsShown = 8;

    QPointer<QMessageBox> errorBox_;
    QStringList errors_;
};

}  // namespace reversi
