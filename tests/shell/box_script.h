// A script that answers the program's modal boxes as a player would, one
// step per box, and records what each box showed. Every test that meets a
// box uses it.
//
// A 10 ms timer looks for the active modal widget; it runs inside the box's
// own event loop. A box that no step expects, or one left waiting, is
// closed so that exec() never hangs, and counts as a failure. A box waits
// 30 s for a step's answer to close it: a shortcut's click comes through a
// timer, which a loaded machine running the sanitizer build delays.
#pragma once

#include <functional>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>

namespace quadrilla::testing {

// What one box showed.
struct SeenBox {
  QString kind;  // "input", "message", "unexpected" or the dialog's object name
  QString title;
  QString text;  // the message, the input box's prompt, or a dialog's label texts
  QStringList buttons;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QString fieldText;  // input box: the field as it opened
  int maxLength = -1;  // input box: the field's limit
  QString fieldName;   // input box: the field's name as a screen reader reads it
  QRect frame;         // where the box stood, frame included
};

// Types text as key presses: QTest::keyClicks handles only Latin-1.
inline void TypeText(QWidget* widget, const QString& text) {
  for (qsizetype i = 0; i < text.size();) {
    const qsizetype len = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, text.mid(i, len), Qt::NoModifier);
    i += len;
  }
}

inline QAbstractButton* FindButton(QWidget* box, const QString& text) {
  for (QAbstractButton* button : box->findChildren<QAbstractButton*>()) {
    if (button->text() == text && button->isVisible()) return button;
  }
  return nullptr;
}

// Clicks the button with this text; false when the box has none.
inline bool ClickButton(QWidget* box, const QString& text) {
  QAbstractButton* button = FindButton(box, text);
  if (button != nullptr) button->click();
  return button != nullptr;
}

inline QStringList ButtonTexts(QWidget* box) {
  QStringList texts;
  for (QAbstractButton* button : box->findChildren<QAbstractButton*>()) {
    if (button->isVisible()) texts << button->text();
  }
  return texts;
}

// A message box's text, else the texts of a dialog's labels.
inline QString BoxText(QWidget* box) {
  if (auto* message = qobject_cast<QMessageBox*>(box)) return message->text();
  QStringList texts;
  for (QLabel* label : box->findChildren<QLabel*>())
    if (!label->text().isEmpty()) texts << label->text();
  return texts.join(QLatin1Char(' '));
}

class BoxScript : public QObject {
 public:
  // A step gets the box and returns false if the box is not the one it expects.
  using Step = std::function<bool(QWidget* box, SeenBox& seen)>;

  // Input box: types `typed` into the field and clicks `button`.
  static Step Input(const QString& typed, const QString& button = QStringLiteral("OK")) {
    return [typed, button](QWidget* box, SeenBox& seen) {
      auto* edit = box->findChild<QLineEdit*>();
      if (qobject_cast<QMessageBox*>(box) != nullptr || edit == nullptr) return false;
      seen.kind = QStringLiteral("input");
      if (auto* label = box->findChild<QLabel*>()) seen.text = label->text();
      seen.fieldText = edit->text();
      seen.maxLength = edit->maxLength();
      if (QAccessibleInterface* field = QAccessible::queryAccessibleInterface(edit))
        seen.fieldName = field->text(QAccessible::Name);
      edit->setFocus();
      TypeText(edit, typed);
      return ClickButton(box, button);
    };
  }

  // Message box: clicks the button with this text.
  static Step Answer(const QString& button) {
    return [button](QWidget* box, SeenBox& seen) {
      auto* message = qobject_cast<QMessageBox*>(box);
      if (message == nullptr) return false;
      seen.kind = QStringLiteral("message");
      seen.text = message->text();
      seen.icon = message->icon();
      return ClickButton(box, button);
    };
  }

  // A dialog of the program's own (program info, high scores): clicks the
  // button with this text.
  static Step Close(const QString& button = QStringLiteral("OK")) {
    return [button](QWidget* box, SeenBox& seen) {
      seen.kind = box->objectName();
      seen.text = BoxText(box);
      return qobject_cast<QMessageBox*>(box) == nullptr && ClickButton(box, button);
    };
  }

  // Any box answered at random, as a monkey would: one of its buttons, and
  // in the input box `typed()` typed first. `below(n)` draws from 0..n-1.
  static Step AnyButton(std::function<int(int)> below, std::function<QString()> typed) {
    return [below, typed](QWidget* box, SeenBox& seen) {
      QList<QAbstractButton*> buttons;
      for (QAbstractButton* button : box->findChildren<QAbstractButton*>())
        if (button->isVisible() && button->isEnabled()) buttons << button;
      if (buttons.isEmpty()) return false;
      auto* edit = box->findChild<QLineEdit*>();
      seen.kind = edit != nullptr ? QStringLiteral("input") : qobject_cast<QMessageBox*>(box) != nullptr
                                                                   ? QStringLiteral("message")
                                                                   : box->objectName();
      seen.text = BoxText(box);
      if (edit != nullptr) {
        edit->setFocus();
        TypeText(edit, typed());
      }
      buttons[below(static_cast<int>(buttons.size()))]->click();
      return true;
    };
  }

  // Any modal widget: records it and leaves it to `act`.
  static Step Custom(std::function<bool(QWidget*)> act) {
    return [act](QWidget* box, SeenBox& seen) {
      seen.kind = box->objectName();
      return act(box);
    };
  }

  explicit BoxScript(QList<Step> steps, int patienceMs = 30000)
      : steps_(std::move(steps)), patienceMs_(patienceMs) {
    connect(&timer_, &QTimer::timeout, this, &BoxScript::Tick);
    timer_.start(10);
  }

  // One more step at the end of the script.
  void Expect(Step step) { steps_ << std::move(step); }
  // Every box after the last step goes to `step` instead of counting as
  // unexpected. Such boxes are only counted (answeredAfterScript), not kept
  // in `seen`, so an endless run keeps no growing record.
  void AnswerTheRestWith(Step step) { rest_ = std::move(step); }
  int answeredAfterScript = 0;

  QList<SeenBox> seen;    // every box that came, in order
  QStringList failures;   // boxes no step expected, steps that did not match, boxes left waiting

  bool Finished() const { return next_ == steps_.size(); }
  // For QVERIFY2: empty when every step ran and nothing unexpected came.
  QString Problems() const {
    QStringList all = failures;
    if (!Finished()) all << QStringLiteral("%1 of %2 steps not run").arg(steps_.size() - next_).arg(steps_.size());
    return all.join(QStringLiteral("; "));
  }
  // Every box that came as "title|text", in order.
  QStringList Shown() const {
    QStringList shown;
    for (const SeenBox& box : seen) shown << box.title + QLatin1Char('|') + box.text;
    return shown;
  }

 private:
  void Tick() {
    QWidget* box = QApplication::activeModalWidget();
    if (box == nullptr || !box->isVisible()) return;
    if (box != current_) {
      current_ = box;
      waiting_.start();
    }
    if (box->property("answeredByTest").toBool()) {
      if (waiting_.elapsed() > patienceMs_) Dismiss(box, QStringLiteral("a box did not close"));
      return;
    }
    SeenBox record;
    record.title = box->windowTitle();
    record.buttons = ButtonTexts(box);
    record.frame = box->frameGeometry();
    if (next_ == steps_.size() && rest_) {
      box->setProperty("answeredByTest", true);
      ++answeredAfterScript;
      if (!rest_(box, record)) Dismiss(box, QStringLiteral("no answer for box \"%1\"").arg(record.title));
      return;
    }
    if (next_ == steps_.size()) {
      record.kind = QStringLiteral("unexpected");
      record.text = BoxText(box);
      seen << record;
      Dismiss(box, QStringLiteral("unexpected box \"%1\": %2").arg(record.title, record.text));
      return;
    }
    box->setProperty("answeredByTest", true);
    const bool matched = steps_[next_](box, record);
    seen << record;
    if (!matched) {
      failures << QStringLiteral("step %1 did not match box \"%2\"").arg(next_ + 1).arg(record.title);
      Dismiss(box, QString());
    }
    ++next_;
  }

  void Dismiss(QWidget* box, const QString& why) {
    if (!why.isEmpty()) failures << why;
    box->setProperty("answeredByTest", true);
    if (auto* dialog = qobject_cast<QDialog*>(box)) dialog->reject();
    else box->close();
  }

  QList<Step> steps_;
  Step rest_;
  int patienceMs_;
  qsizetype next_ = 0;
  QTimer timer_;
  QPointer<QWidget> current_;
  QElapsedTimer waiting_;
};

}  // namespace quadrilla::testing
