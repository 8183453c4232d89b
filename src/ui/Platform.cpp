/*
 * Opens the window's dialogs and returns at once, so each answer arrives later through a callback.
 * Each callback is connected with its dialog as the context object, so it goes when the dialog
 * does. The one-off dialogs are set up, connected and handed to OpenModal. Errors are different:
 * they share one box, which is kept track of for as long as it stands.
 */
#include "ui/Platform.h"

#include "play/GamePlay.h"

#include <QFileDialog>
#include <QInputDialog>

namespace reversi {

namespace {

// Opens `dialog` modal to its parent without waiting; it deletes itself once closed.
template <typename Dialog>
Dialog* OpenModal(Dialog* dialog)
{
    // Callers drop the pointer, so without this each closed dialog would linger as a child of its
    // parent.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
    return dialog;
}

}  // namespace

void Platform::messageBox(QWidget* parent, const QString& text)
{
    OpenModal(new QMessageBox(QMessageBox::NoIcon, tr("黑白棋"), text, QMessageBox::Ok, parent));
}

void Platform::ask(QWidget* parent, const QString& text, std::function<void(bool)> answered)
{
    auto* box = new QMessageBox(QMessageBox::Question, tr("黑白棋"), text, QMessageBox::Yes | QMessageBox::No, parent);
    // finished comes however the box is closed. No is its escape button, so Esc counts as false
    // and answered still runs.
    QObject::connect(box, &QMessageBox::finished, box,
                     [answered = std::move(answered)](int button) { answered(button == QMessageBox::Yes); });
    OpenModal(box);
}

void Platform::fileToOpen(QWidget* parent, const QString& filter, std::function<void(const QString&)> chosen)
{
    auto* dialog = new QFileDialog(parent, {}, {}, filter);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    // fileSelected is emitted only when a file is accepted, so a cancelled dialog leaves chosen
    // uncalled.
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog, std::move(chosen));
    OpenModal(dialog);
}

void Platform::fileToSave(QWidget* parent, const QString& filter, const QString& suggested,
                          std::function<void(const QString&)> chosen)
{
    auto* dialog = new QFileDialog(parent, {}, {}, filter);
    // The file mode stays at its default, which accepts a name that does not exist yet.
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->selectFile(suggested);
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog, std::move(chosen));
    OpenModal(dialog);
}

void Platform::askNumber(QWidget* parent, const NumberQuestion& question, std::function<void(double)> typed)
{
    auto* dialog = new QInputDialog(parent);
    dialog->setInputMode(QInputDialog::DoubleInput);
    dialog->setWindowTitle(question.title);
    dialog->setLabelText(question.label);
    // Places first, then range, then value, because the spin box rounds and clamps to what it
    // holds at that moment. At its default two places 0.127 would become 0.13, and at its default
    // maximum 120 would become 99.99.
    dialog->setDoubleDecimals(question.decimals);
    dialog->setDoubleRange(question.minimum, question.maximum);
    dialog->setDoubleValue(question.value);
    QObject::connect(dialog, &QInputDialog::doubleValueSelected, dialog, std::move(typed));
    OpenModal(dialog);
}

void Platform::chooseItem(QWidget* parent, const ItemQuestion& question, std::function<void(int)> chosen)
{
    auto* dialog = new QInputDialog(parent);
    dialog->setWindowTitle(question.title);
    dialog->setLabelText(question.label);
    dialog->setComboBoxItems(question.items);
    dialog->setComboBoxEditable(false);
    // The items are copied because question may be gone when the person answers. The index is
    // found by text, so of two equal items the first one's index is reported.
    QObject::connect(dialog, &QInputDialog::accepted, dialog, [dialog, items = question.items, chosen = std::move(chosen)] {
        chosen(static_cast<int>(items.indexOf(dialog->textValue())));
    });
    OpenModal(dialog);
}

void Platform::showAbout(QWidget* parent, const QString& title, const QString& text)
{
    auto* box = new QMessageBox(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
    if (parent)
        box->setIconPixmap(parent->windowIcon().pixmap(64));
    OpenModal(box);
}

void Platform::showError(QWidget* parent, const QString& text)
{
    // The pointer turns null when the closed box is deleted, so the next failure starts a new box
    // with an empty list. While a box stands, later calls join it and their parent is not used.
    if (!errorBox_) {
        errors_.clear();
        errorBox_ = new QMessageBox(QMessageBox::Critical, tr("黑白棋"), {}, QMessageBox::Ok, parent);
        errorBox_->setAttribute(Qt::WA_DeleteOnClose);
        errorBox_->setWindowModality(Qt::ApplicationModal);
    }
    errors_.append(text);
    // One text is added per call, so removing one is enough: after nine failures the box shows the
    // second to the ninth.
    if (errors_.size() > ErrorsShown)
        errors_.removeFirst();
    errorBox_->setText(errors_.join(QStringLiteral("\n\n")));
    errorBox_->show();
}

int Platform::flashPauseMs() const { return GamePlay::FlashPauseMs; }

}  // namespace reversi
