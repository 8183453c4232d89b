#include "ui/Platform.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QThread>

namespace reversi {

void Platform::processPendingEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void Platform::pause(int milliseconds)
{
    QThread::msleep(static_cast<unsigned long>(milliseconds));
}

void Platform::messageBox(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, tr("黑白棋"), text, QMessageBox::Ok, parent);
    box.exec();
}

bool Platform::ask(QWidget* parent, const QString& text)
{
    return QMessageBox::question(parent, tr("黑白棋"), text) == QMessageBox::Yes;
}

QString Platform::fileToOpen(QWidget* parent, const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, {}, {}, filter);
}

QString Platform::fileToSave(QWidget* parent, const QString& filter, const QString& suggested)
{
    return QFileDialog::getSaveFileName(parent, {}, suggested, filter);
}

std::optional<double> Platform::askNumber(QWidget* parent, const NumberQuestion& question)
{
    bool accepted = false;
    const double number = QInputDialog::getDouble(parent, question.title, question.label, question.value,
                                                  question.minimum, question.maximum, question.decimals, &accepted);
    return accepted ? std::optional(number) : std::nullopt;
}

void Platform::showAbout(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox::about(parent, title, text);
}

void Platform::showError(QWidget* parent, const QString& text)
{
    if (!errorBox_) {
        errors_.clear();
        errorBox_ = new QMessageBox(QMessageBox::Critical, tr("黑白棋"), {},
                                    QMessageBox::Ok, parent);
        errorBox_->setAttribute(Qt::WA_DeleteOnClose);
        errorBox_->setWindowModality(Qt::ApplicationModal);
    }
    errors_.append(text);
    if (errors_.size() > ErrorsShown)
        errors_.removeFirst();
    errorBox_->setText(errors_.join(QStringLiteral("\n\n")));
    errorBox_->show();
}

}  // namespace reversi
