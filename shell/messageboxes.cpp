/*
 * Builds the program's modal boxes on the stack and blocks in exec() until the player answers, so
 * a caller gets the result as a plain return value. Questions and messages share one path: a Box
 * is made, PrepareBox gives it icon, title and text, the caller adds its buttons, and Box settles
 * its position while showing. The text prompt is a plain QDialog, laid out and placed by hand
 * before it runs.
 */
#include "shell/messageboxes.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/windowplacement.h"

namespace quadrilla {
namespace {

QMessageBox::Icon IconFor(MessageType type) {
  switch (type) {
    case MessageType::Confirmation: return QMessageBox::Question;
    case MessageType::Warning: return QMessageBox::Warning;
    case MessageType::Information: return QMessageBox::Information;
    case MessageType::Error: return QMessageBox::Critical;
  }
  // Reached only by a value that matches none of the cases; the box then has no icon.
  return QMessageBox::NoIcon;
}

// Player names end up in these texts, so nothing may be read as markup.
void PrepareBox(QMessageBox& box, MessageType type, const QString& text) {
  box.setIcon(IconFor(type));
  box.setWindowTitle(MessageTitle(type));
  box.setTextFormat(Qt::PlainText);
  box.setText(text);
}

// Before the main window is placed (a start-up that fails) a box would be
// centred on where that window happens to lie; it goes to the screen's
// middle instead. A message box takes its final size only as it shows.
class Box final : public QMessageBox {
 public:
  explicit Box(QWidget* parent) : QMessageBox(parent) {}

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    QWidget* parent = parentWidget();
    // The test is on the parent's top-level window, so a child widget may be passed as parent.
    // Once that window is visible, Qt's own placement stands.
    if (parent == nullptr || !parent->window()->isVisible()) CentreOnScreen(*this, parent);
  }
};

}  // namespace

QString MessageTitle(MessageType type) {
  switch (type) {
    case MessageType::Confirmation: return QCoreApplication::translate("MessageBox", "Bestätigung");
    case MessageType::Warning: return QCoreApplication::translate("MessageBox", "Warnung");
    case MessageType::Information: return QCoreApplication::translate("MessageBox", "Information");
    case MessageType::Error: return QCoreApplication::translate("MessageBox", "Fehler");
  }
  return {};
}

bool AskYesNo(QWidget* parent, MessageType type, const QString& text) {
  Box box(parent);
  PrepareBox(box, type, text);
  QPushButton* yes = box.addButton(QCoreApplication::translate("MessageBox", "&Ja"), QMessageBox::YesRole);
  QPushButton* no = box.addButton(QCoreApplication::translate("MessageBox", "&Nein"), QMessageBox::NoRole);
  box.setDefaultButton(yes);
  // Escape and the title bar's close button count as this button. When the main window asks
  // whether to quit, Enter therefore quits and Escape keeps the program running.
  box.setEscapeButton(no);
  box.exec();
  // With buttons added by hand, exec() returns an opaque value, so the answer is read by comparing
  // pointers.
  return box.clickedButton() == yes;
}

void ShowMessage(QWidget* parent, MessageType type, const QString& text) {
  Box box(parent);
  PrepareBox(box, type, text);
  QPushButton* ok = box.addButton(QCoreApplication::translate("MessageBox", "OK"), QMessageBox::AcceptRole);
  box.setDefaultButton(ok);
  box.setEscapeButton(ok);
  box.exec();
}

QString InputBox(QWidget* parent, const QString& caption, const QString& prompt) {
  QDialog box(parent);
  box.setWindowTitle(caption);
  box.setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  auto* label = new QLabel(prompt, &box);
  label->setTextFormat(Qt::PlainText);
  auto* edit = new QLineEdit(&box);
  edit->setMaxLength(kInputBoxMaxLength);
  edit->setMinimumWidth(240);
  // A screen reader names the field by its prompt.
  label->setBuddy(edit);
  edit->setAccessibleName(prompt);
  auto* buttons = new QDialogButtonBox(&box);
  QPushButton* ok = buttons->addButton(QCoreApplication::translate("MessageBox", "OK"), QDialogButtonBox::AcceptRole);
  buttons->addButton(QCoreApplication::translate("MessageBox", "Abbrechen"), QDialogButtonBox::RejectRole);
  // Enter in the edit field presses this button.
  ok->setDefault(true);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &box, &QDialog::reject);

  auto* layout = new QVBoxLayout(&box);
  layout->addWidget(label);
  layout->addWidget(edit);
  layout->addWidget(buttons);
  // Comes after the rows are in the layout, since the dialog's size follows from them.
  CentreOnScreen(box, parent);
  edit->setFocus();

  // Cancelling gives an empty string, and so does OK on an empty field: isEmpty() cannot tell them
  // apart.
  if (box.exec() != QDialog::Accepted) return QString();
  return edit->text();
}

}  // namespace quadrilla
