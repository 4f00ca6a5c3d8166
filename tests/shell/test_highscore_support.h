// Support for the high-score tests: records and files byte for byte, and a
// script that answers the program's modal boxes, one step per box, and
// records what each box showed.
//
// A 10 ms timer looks for the active modal widget; it runs inside the box's
// own event loop. A box that no step expects, or one left waiting, is
// closed so that exec() never hangs, and counts as a failure.
#pragma once

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtEndian>

namespace quadrilla::testing {

constexpr int kRecord = 260;

// One record: length byte, the name, then `field` (or zeros) for the rest
// of the 255-byte name field, then the little-endian score.
inline QByteArray Record(const QByteArray& name, qint32 score, const QByteArray& field = {}) {
  QByteArray record(kRecord, '\0');
  std::memcpy(record.data() + 1, field.constData(), size_t(std::min<qsizetype>(field.size(), 255)));
  record[0] = char(name.size());
  std::memcpy(record.data() + 1, name.constData(), size_t(name.size()));
  qToLittleEndian<qint32>(score, record.data() + 256);
  return record;
}

inline void WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  QCOMPARE(file.write(bytes), bytes.size());
}

inline QByteArray ReadBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return "<missing>";
  return file.readAll();
}

// `record` with a name stored over it as the program stores one: the length
// byte and the name's bytes change, the rest of the field stays.
inline QByteArray Overwritten(QByteArray record, const QByteArray& name, qint32 score) {
  record[0] = char(name.size());
  record.replace(1, name.size(), name);
  qToLittleEndian<qint32>(score, record.data() + 256);
  return record;
}

// A fresh folder for one test; gives the path of "Highscore.qdl" in it.
inline QString FreshHighscorePath(std::unique_ptr<QTemporaryDir>& dir) {
  dir = std::make_unique<QTemporaryDir>();
  return dir->isValid() ? dir->filePath(QStringLiteral("Highscore.qdl")) : QString();
}

inline QByteArray DefaultRecord() { return Record("(leer)", 0); }
inline QByteArray DefaultFile() { return DefaultRecord().repeated(5); }

// Five places 500 ... 100. Every name field carries remnants of a longer
// earlier name, so a test sees whether they survive a move and an overwrite.
inline QList<QByteArray> RankedRecords() {
  QList<QByteArray> records;
  const char* names[] = {"Anna", "Bert", "Carl", "Dora", "Emil"};
  for (int i = 0; i < 5; ++i) {
    const QByteArray remnant = QByteArray("xxxxxxxxxxxxxxxxxxxxREST-") + QByteArray::number(i + 1);
    records << Record(names[i], 500 - 100 * i, remnant);
  }
  return records;
}

inline QByteArray Join(const QList<QByteArray>& records) {
  QByteArray all;
  for (const QByteArray& r : records) all += r;
  return all;
}

// What one box showed.
struct SeenBox {
  QString kind;  // "input", "message" or the dialog's object name
  QString title;
  QString text;  // the message, or the input box's prompt
  QStringList buttons;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QString fieldText;  // input box: the field as it opened
  int maxLength = -1;  // input box: the field's limit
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

inline QStringList ButtonTexts(QWidget* box) {
  QStringList texts;
  for (QAbstractButton* button : box->findChildren<QAbstractButton*>()) {
    if (button->isVisible()) texts << button->text();
  }
  return texts;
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
      edit->setFocus();
      TypeText(edit, typed);
      QAbstractButton* target = FindButton(box, button);
      if (target == nullptr) return false;
      target->click();
      return true;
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
      QAbstractButton* target = FindButton(box, button);
      if (target == nullptr) return false;
      target->click();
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

  explicit BoxScript(QList<Step> steps, int patienceMs = 5000) : steps_(std::move(steps)), patienceMs_(patienceMs) {
    connect(&timer_, &QTimer::timeout, this, &BoxScript::Tick);
    timer_.start(10);
  }

  QList<SeenBox> seen;    // every box that came, in order
  QStringList failures;   // boxes no step expected, steps that did not match, boxes left waiting

  bool Finished() const { return next_ == steps_.size(); }
  // For QVERIFY2: empty when every step ran and nothing unexpected came.
  QString Problems() const {
    QStringList all = failures;
    if (!Finished()) all << QStringLiteral("%1 of %2 steps not run").arg(steps_.size() - next_).arg(steps_.size());
    return all.join(QStringLiteral("; "));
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
    if (next_ == steps_.size()) {
      record.kind = QStringLiteral("unexpected");
      seen << record;
      Dismiss(box, QStringLiteral("unexpected box \"%1\": %2").arg(record.title, BoxText(box)));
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

  static QString BoxText(QWidget* box) {
    if (auto* message = qobject_cast<QMessageBox*>(box)) return message->text();
    return box->objectName();
  }

  void Dismiss(QWidget* box, const QString& why) {
    if (!why.isEmpty()) failures << why;
    box->setProperty("answeredByTest", true);
    if (auto* dialog = qobject_cast<QDialog*>(box)) dialog->reject();
    else box->close();
  }

  QList<Step> steps_;
  int patienceMs_;
  qsizetype next_ = 0;
  QTimer timer_;
  QPointer<QWidget> current_;
  QElapsedTimer waiting_;
};

}  // namespace quadrilla::testing
