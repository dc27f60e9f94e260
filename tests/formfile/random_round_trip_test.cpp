// Seeded random designs of every kind, with values the format can hold, save, open and save
// again to the same bytes and the same design. A failure names its seed; TARVELLE_SEED=n
// runs that seed alone.
#include <QMenuBar>
#include <random>

#include "designer/design_array.h"
#include "designer/designer_fixture.h"
#include "design_description.h"
#include "formfile/form_reader.h"
#include "formfile/form_writer.h"
#include "formfile/read_back.h"
#include "platform/cp1252.h"
#include "project/menu_store.h"

namespace {
using namespace formfile;
using K = ControlKind;

class Random {
 public:
  explicit Random(quint32 seed) : engine_(seed) {}

  int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine_); }
  bool chance(int percent) { return between(1, 100) <= percent; }

  // A character of Windows-1252 that is none of the format's own marks.
  QChar character(bool lineBreaks) {
    static const QString alphabet = [] {
      QString a = QStringLiteral("\t\"'<>,&*#()[]{}|;:.\\/%");
      for (int b = 0x20; b <= 0xFF; ++b) {
        if (b == 0x7F || b == 0x8D || b == 0x95 || b == 0x8C || b == 0x8E || b == 0x8F) continue;
        a += cp1252::charOf(static_cast<unsigned char>(b));
      }
      return a;
    }();
    if (lineBreaks && chance(3)) return chance(50) ? QChar(u'\r') : QChar(u'\n');
    return alphabet[between(0, int(alphabet.size()) - 1)];
  }

  // Text of up to `length` characters (a tenth of the time empty, a tenth the longest, now
  // and then far longer), in lines joined by CR LF when `lines` allows.
  QString text(int length, bool lines, bool blanksAtEnds = true) {
    const int size = chance(10) ? 0 : chance(10) ? length : chance(2) ? 40 * length : between(1, length);
    QString s;
    for (int i = 0; i < size; ++i) s += lines && chance(4) ? QStringLiteral("\r\n") : QString(character(lines));
    if (!blanksAtEnds) s = s.trimmed();
    return s;
  }

  QString identifier(const QString& prefix) {
    static const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_0123456789");
    QString s = prefix;
    for (int i = between(1, 8); i > 0; --i) s += letters[between(0, int(letters.size()) - 1)];
    return s;
  }

  // A number of the kind a field might hold: small, 16-bit, 32-bit, or one at an end of
  // those ranges.
  qint64 number() {
    static const qint64 ends[] = {-32768, 32767, -2147483648LL, 2147483647LL};
    switch (between(0, 4)) {
      case 4: return ends[between(0, 3)];
      case 0: return between(0, 3);
      case 1: return between(-32768, 32767);
      case 2: return between(0, 2000);
      default: return std::uniform_int_distribution<qint64>(-2147483648LL, 2147483647LL)(engine_);
    }
  }

 private:
  std::mt19937 engine_;
};

class RandomRoundTripTest : public DesignerTest {
 protected:
  // A value for a field that its setter takes, by the field's escape.
  void fill(const FieldSpec& f, const LineTarget& t, Random& r) {
    for (int attempt = 0; attempt < 20; ++attempt) {
      QString v;
      switch (f.escape) {
        case Escape::Code: v = r.text(300, true, false); break;
        case Escape::MenuCode: v = r.text(300, true); break;
        case Escape::Text: v = r.text(200, true); break;
        case Escape::Plain: v = r.text(120, false); break;
        case Escape::Items: {
          QStringList entries;
          for (int i = r.between(0, 6); i > 0; --i) entries << r.text(30, false);
          v = entries.join(kLineMark);
          break;
        }
        case Escape::None: v = QString::number(r.number()); break;
      }
      // A picture path holding a quote is refused when read.
      if (f.picturePath) v.remove(QLatin1Char('"'));
      // A value the file would not give back is refused at save.
      if (!unreadablePart(f, v).isEmpty()) continue;
      if (f.set(t, v)) return;
    }
    ASSERT_TRUE(f.set(t, QStringLiteral("1"))) << f.tag.toStdString();
  }

  void fillLine(const LineSpec& layout, const LineTarget& t, Random& r) {
    for (const FieldSpec& f : layout.fields)
      if (!(layout.kind == QLatin1String("PopUpMenu") && f.tag == QLatin1String("Items"))) fill(f, t, r);
  }

  LineTarget formTarget() {
    LineTarget t;
    t.form = 1;
    t.formRec = formRecord(1);
    t.window = w;
    return t;
  }

  void code(const QString& object, const char* event, Random& r) {
    project().EventCode.set(QStringLiteral("Form1.") + object + QLatin1String(event), r.text(200, true));
  }

  QString uniqueName(Random& r) { return r.identifier(QStringLiteral("u") + QString::number(++names_) + QLatin1Char('_')); }

  void popupItems(DesignControl& c, Random& r) {
    PopupMenuData& entry = popupStore(1, c.index());
    entry = PopupMenuData{};
    for (int i = r.between(0, 4); i > 0; --i) {
      PopupItemRec item;
      item.Name = uniqueName(r);
      item.Caption = r.text(20, false);
      item.Caption.remove(QChar(0x017D));
      code(item.Name, ".OnClick", r);
      for (int k = r.between(0, 3); k > 0; --k) {
        PopupSubItemRec sub{uniqueName(r), r.text(20, false)};
        code(sub.Name, ".OnClick", r);
        item.SubItems.append(sub);
      }
      item.SubItemCount = qint16(item.SubItems.size() - 1);
      entry.Items.append(item);
    }
  }

  void menus(Random& r) {
    QStringList lines;
    for (int m = r.between(0, 3); m > 0; --m) {
      QString title = r.text(20, false);
      while (title.startsWith(QLatin1String("..."))) title.remove(0, 1);
      lines << menuline::join(false, title, uniqueName(r));
      for (int i = r.between(0, 4); i > 0; --i) {
        const QString name = uniqueName(r);
        lines << menuline::join(true, r.text(20, false), name);
        code(name, ".OnClick", r);
      }
    }
    fillMenuStore(menuStore(1), lines);
    w->setMenuVisible(menuStore(1).hasMenus());
  }

  // Every kind, some more than once, some deleted again so the indexes have gaps.
  void build(Random& r) {
    setFormName(1, uniqueName(r));
    fillLine(formLine(), formTarget(), r);
    fillLine(declarationsLine(), formTarget(), r);
    for (const ControlKindInfo& info : controlKinds()) {
      const int count = info.kind == K::TransparentFrame ? 1 : r.between(1, 3);
      for (int i = 0; i < count; ++i) {
        w->Objeto = QString::fromLatin1(info.objeto);
        w->Form_MouseDown(1, 0, 15.0 * r.between(0, 400), 15.0 * r.between(0, 300));
        w->Form_MouseUp(1);
        DesignControl* c = w->ControlSel;
        ASSERT_NE(c, nullptr) << info.objeto;
        c->setTag(uniqueName(r));
        LineTarget t = formTarget();
        t.control = c;
        t.kind = c->kind();
        t.index = c->index();
        t.eventObject = c->eventKey();
        fillLine(controlLine(c->kind()), t, r);
        if (c->kind() == K::PopUpMenu) popupItems(*c, r);
      }
      DesignArray& array = w->designArray(info.kind);
      if (count > 1 && r.chance(50)) array.unload(r.between(1, array.ubound() - 1));
    }
    menus(r);
  }

  int names_ = 0;
};

TEST_F(RandomRoundTripTest, DesignsOfEveryKindSaveOpenAndSaveToTheSameBytes) {
  QList<quint32> seeds;
  if (qEnvironmentVariableIsSet("TARVELLE_SEED")) seeds << quint32(qEnvironmentVariableIntValue("TARVELLE_SEED"));
  else
    for (quint32 s = 1; s <= 25; ++s) seeds << s * 7919u;
  for (const quint32 seed : seeds) {
    SCOPED_TRACE("seed " + std::to_string(seed) + " (TARVELLE_SEED=" + std::to_string(seed) + " runs it alone)");
    Random r(seed);
    build(r);
    if (HasFatalFailure()) return;
    const auto saved = composeForm(1, Mode::FormFile);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->warnings, QStringList{});
    EXPECT_EQ(saved->refused, QStringList{});
    const QStringList design = design::describeForm(1);

    for (auto& f : project().FormUsers) delete f.data();
    resetProject();
    const QByteArray bytes = encodeForm(saved->text, Mode::FormFile);
    const FormReadResult read = readFormText(cp1252::decode(bytes), QStringLiteral("Random.ftq"));
    ASSERT_EQ(read.formNumber, 1);
    EXPECT_EQ(notesBesidesMissingPictures(read.notes.lines()), QStringList{});
    EXPECT_EQ(design::describeForm(1), design);
    const auto again = composeForm(1, Mode::FormFile);
    ASSERT_TRUE(again);
    EXPECT_EQ(encodeForm(again->text, Mode::FormFile), bytes);
    if (HasFailure()) return;

    // The next seed starts from a fresh form like the one the fixture gave.
    for (auto& f : project().FormUsers) delete f.data();
    resetProject();
    w = addForm();
    w->m_bDesignMode = true;
  }
}
}  // namespace
