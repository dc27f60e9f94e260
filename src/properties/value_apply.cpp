/*
 * Carries values from the property grid to the shown object. Typed texts go through a table of
 * appliers, picks from a choice list through a table of choosers, and there is a separate path for
 * renames. AplicarTexto and AplicarLista look the row up lowercased. Both do nothing for an object
 * that no longer exists or a row with no entry. Both take a RowState snapshot before and after, so
 * markModified runs only on a real change. An applier returns a Refusal text naming what the row
 * takes, and a refused applier returns before storing anything.
 */
#include "properties/value_apply.h"

#include <QFileInfo>
#include <QHash>
#include <functional>

#include "designer/design_control.h"
#include "designer/design_window.h"
#include "designer/source_names.h"
#include "designer/user_names.h"
#include "platform/paths.h"
#include "platform/program_folder.h"
#include "platform/screen_metrics.h"
#include "properties/grid_hooks.h"
#include "properties/grid_numbers.h"
#include "designer/proxy_properties.h"
#include "properties/record_fields.h"
#include "properties/shown_object.h"
#include "properties/value_display.h"
#include "project/project_state.h"
#include "project/saved_text.h"
#include "project/settings.h"

namespace {
using K = ControlKind;
// What became of a typed text: empty when it was applied (or had nowhere to go), else
// what the row takes instead; nothing changed then.
using Refusal = QString;
using Applier = std::function<Refusal(const ShownObject&, const QString&)>;

// These are handed back as Refusal texts, so each one describes what the row accepts rather than
// what went wrong.
const QString kInt16 = QStringLiteral("a whole number from -32768 to 32767");
const QString kCount16 = QStringLiteral("a whole number from 0 to 32767");
const QString kInt32 = QStringLiteral("a whole number from -2147483648 to 2147483647");

// A typed number is read leniently ("&HFF", " 12 ", "12abc" is 12, an emptied box is 0),
// but a text in which no number can be read at all is no value: taken as 0 it would turn
// a colour black or stop a timer without a word.
bool readsAsNumber(const QString& text) {
  // An all-blank box counts as a number and reads as 0, and "12abc" passes because it starts with
  // a number. "abc" fails, so it is refused instead of being stored as 0.
  return text.trimmed().isEmpty() || gridnum::hasLeadingNumber(text);
}
std::optional<qint16> typedInt16(const QString& text) {
  return readsAsNumber(text) ? gridnum::toInt16(text) : std::nullopt;
}
std::optional<qint32> typedInt32(const QString& text) {
  return readsAsNumber(text) ? gridnum::toInt32(text) : std::nullopt;
}

// A 16-bit field takes the lenient number of the text; no number, or a number outside
// [min, 32767], is refused whole.
Refusal storeInt16(qint16* field, const QString& text, qint16 min = -32768) {
  if (!field) return {};
  const auto v = typedInt16(text);
  // With min 0, as Interval uses, "-5" is refused with the 0 to 32767 message; with the default
  // min it is stored. A null field returns no refusal, so the row counts as applied with nothing
  // stored.
  if (!v || *v < min) return min == 0 ? kCount16 : kInt16;
  *field = *v;
  return {};
}

Refusal storeInt32(qint32* field, const QString& text) {
  if (!field) return {};
  const auto v = typedInt32(text);
  if (!v) return kInt32;
  *field = *v;
  return {};
}

void storeText(QString* field, const QString& text) {
  if (field) *field = text;
}

ControlRec* dialogRecOf(const ShownObject& o) {
  // Any kind other than "opendialog", in any case, is looked up in the SaveDialog list.
  return o.controlRec(o.kind.toLower() == QLatin1String("opendialog") ? K::OpenDialog : K::SaveDialog);
}

enum class Axis { Left, Top, Width, Height };

void hideHandles(const ShownObject& o) {
  if (o.window) o.window->ShowHandles(false);
}

// A control left without area would vanish with its handles: they stay around it, so it
// can still be grabbed and sized back.
void settleHandles(const ShownObject& o) {
  // A control whose proxy shows no area is selected again with its handles visible. In every other
  // case the handles are hidden after a geometry change.
  if (o.window && o.control && o.control->showsNoArea()) o.window->selectObject(o.control, true);
  else hideHandles(o);
}

// Geometry typed in pixels: the form's size goes to the window in twips and to the
// record, its position to the record only; the frame's to its record; a control's to the
// proxy in twips. A text without a number, a negative size or a value beyond the 16-bit
// pixels that the records and form files hold changes nothing.
Refusal applyGeometry(const ShownObject& o, Axis a, const QString& text) {
  const bool size = a == Axis::Width || a == Axis::Height;
  const Refusal range = size ? QStringLiteral("a size in pixels from 0 to 32767")
                             : QStringLiteral("a position in pixels from -32768 to 32767");
  // The text must start with a number. int16Of then refuses values outside 16 bits, and sizes also
  // refuse negatives, so a width of "-3" is refused while a left of "-3" is stored.
  if (!gridnum::hasLeadingNumber(text)) return range;
  const double v = gridnum::lenientValue(text);
  const auto pixels = gridnum::int16Of(v);
  if (!pixels || (size && v < 0)) return range;
  const bool across = a == Axis::Left || a == Axis::Width;
  // Left and Width use the horizontal twips per pixel, Top and Height the vertical. For example,
  // at 15 twips per pixel a width of 100 becomes 1500 twips.
  const double twips = v * (across ? ScreenMetrics::twipsPerPixelX() : ScreenMetrics::twipsPerPixelY());
  if (o.isForm()) {
    FormRec* rec = o.formRec();
    // Only a form's width or height reaches its window, and the other dimension is kept from the
    // window's current size. Left and Top go to the record alone.
    if (size && o.window) {
      if (a == Axis::Width) o.window->setSizeTwips(twips, o.window->heightTwips());
      else o.window->setSizeTwips(o.window->widthTwips(), twips);
    }
    // The record keeps the 16-bit pixel value, not the twips.
    if (rec) (a == Axis::Left ? rec->Left : a == Axis::Top ? rec->Top : a == Axis::Width ? rec->Width : rec->Height) = *pixels;
  } else if (o.isKind(K::TransparentFrame)) {
    if (TransparentFrameRec* f = o.frameRec())
      (a == Axis::Left ? f->Left : a == Axis::Top ? f->Top : a == Axis::Width ? f->Width : f->Height) = *pixels;
  } else if (o.control) {
    switch (a) {
      case Axis::Left: o.control->setLeft(twips); break;
      case Axis::Top: o.control->setTop(twips); break;
      case Axis::Width: o.control->setWidthTwips(twips); break;
      case Axis::Height: o.control->setHeightTwips(twips); break;
    }
  }
  settleHandles(o);
  return {};
}

void applyFormIcon(const ShownObject& o, const QString& text) {
  if (FormRec* rec = o.formRec()) rec->IcoHandle = text;
  if (!o.window) return;
  // "(Default)" loads the default icon file, while the record still stores the text "(Default)".
  // If the picture does not load, the window's icon stays as it was.
  const auto pic = loadPicture(text == QLatin1String("(Default)") ? defaultIconPath() : text);
  if (pic) o.window->setWindowIcon(QIcon(*pic));
}

void applyImageIcon(const ShownObject& o, const QString& text) {
  if (ControlRec* rec = o.controlRec(K::Image)) rec->IcoHandle = text;
  if (!o.control) return;
  // "(None)" clears the picture. A file that does not load leaves the current picture, although
  // the record already holds the new text.
  if (text == QLatin1String("(None)")) {
    o.control->setPicture(QPixmap());
  } else if (const auto pic = loadPicture(text)) {
    o.control->setPicture(*pic);
  }
}

const QHash<QString, Applier>& appliers() {
  // The table is built once, on first use. Its keys are lowercase row names, matched against
  // prop.toLower().
  static const QHash<QString, Applier> table = [] {
    QHash<QString, Applier> t;
    t[QStringLiteral("bmphandle")] = [](const ShownObject& o, const QString& text) {
      // A path that cannot be quoted is refused before anything is stored. Kinds other than Image
      // and Button store nothing and still count as applied.
      if (!quotablePath(text)) return Refusal(QLatin1String(kQuotablePath));
      const QString k = o.kind.toLower();
      if (k == QLatin1String("image")) storeText(o.controlRec(K::Image) ? &o.controlRec(K::Image)->BmpFile : nullptr, text);
      else if (k == QLatin1String("button")) storeText(o.controlRec(K::Button) ? &o.controlRec(K::Button)->BmpFile : nullptr, text);
      return Refusal();
    };
    t[QStringLiteral("wmessage")] = [](const ShownObject& o, const QString& text) {
      // The number is written into the source as code.
      if (!text.isEmpty() && !numberText(text)) return Refusal(QStringLiteral("a whole number (or &H and hexadecimal digits)"));
      storeText(o.winSockRec() ? &o.winSockRec()->WMessage : nullptr, text);
      return Refusal();
    };
    t[QStringLiteral("caption")] = [](const ShownObject& o, const QString& text) {
      if (o.isForm()) {
        if (o.window) o.window->setWindowTitle(text);
      } else if (o.control) {
        o.control->setCaption(text);
      }
      return Refusal();
    };
    t[QStringLiteral("title")] = [](const ShownObject& o, const QString& text) {
      // Only the two dialog kinds store a title; every other kind accepts the text and stores
      // nothing.
      if (o.kind == QLatin1String("OpenDialog") || o.kind == QLatin1String("SaveDialog")) {
        ControlRec* rec = o.controlRec(o.kind == QLatin1String("OpenDialog") ? K::OpenDialog : K::SaveDialog);
        storeText(rec ? &rec->Title : nullptr, text);
      }
      return Refusal();
    };
    t[QStringLiteral("fontcolor")] = [](const ShownObject& o, const QString& text) {
      const auto v = typedInt32(text);
      // The check comes before any store, so a text that is no number changes neither the record
      // nor the proxy.
      if (!v) return kInt32;
      if (o.kind == QLatin1String("Button")) {
        ControlRec* rec = o.controlRec(K::Button);
        if (rec) rec->FontColor = *v;
      }
      // Only a Button keeps the colour in its record; the proxy's fore colour is passed through
      // setProxyColor whatever the kind.
      setProxyColor(o.control, ProxyColor::Fore, *v);
      return Refusal();
    };
    t[QStringLiteral("height")] = [](const ShownObject& o, const QString& text) { return applyGeometry(o, Axis::Height, text); };
    t[QStringLiteral("left")] = [](const ShownObject& o, const QString& text) { return applyGeometry(o, Axis::Left, text); };
    t[QStringLiteral("top")] = [](const ShownObject& o, const QString& text) { return applyGeometry(o, Axis::Top, text); };
    t[QStringLiteral("width")] = [](const ShownObject& o, const QString& text) { return applyGeometry(o, Axis::Width, text); };
    t[QStringLiteral("hint")] = [](const ShownObject& o, const QString& text) {
      // Only the form's record keeps the hint; for a control, the hint goes to its proxy as a
      // tooltip.
      if (o.isForm()) storeText(o.formRec() ? &o.formRec()->Hint : nullptr, text);
      setProxyToolTip(o.control, text);
      return Refusal();
    };
    t[QStringLiteral("taborder")] = [](const ShownObject& o, const QString& text) {
      // The number check here gives the refusal. A false from GuardarValorEntero only means the
      // kind has no TabOrder field, and that is not refused.
      if (!typedInt16(text)) return kInt16;
      GuardarValorEntero(o, QStringLiteral("taborder"), text);
      return Refusal();
    };
    t[QStringLiteral("color")] = [](const ShownObject& o, const QString& text) {
      const auto v = typedInt32(text);
      if (!v) return kInt32;
      if (o.isForm()) {
        if (o.window) {
          // The form's back colour goes to its window, which then repaints its dots; the
          // transparent frame keeps its colour in its record instead.
          setFormBackColor(o.window, *v);
          o.window->PintaPuntitos();
          o.window->update();
        }
      } else if (o.isKind(K::TransparentFrame)) {
        if (TransparentFrameRec* f = o.frameRec()) f->Color = *v;
      }
      setProxyColor(o.control, ProxyColor::Back, *v);
      return Refusal();
    };
    // The project has one application icon, whichever form shows the row.
    t[QStringLiteral("icon(app)")] = [](const ShownObject&, const QString& text) {
      // The application icon record is shared by the whole project, so the object the row belongs
      // to is ignored.
      storeText(appIconRecord() ? &appIconRecord()->IconApp : nullptr, text);
      return Refusal();
    };
    t[QStringLiteral("icohandle")] = [](const ShownObject& o, const QString& text) {
      if (!quotablePath(text)) return Refusal(QLatin1String(kQuotablePath));
      if (o.isForm()) applyFormIcon(o, text);
      else applyImageIcon(o, text);
      return Refusal();
    };
    t[QStringLiteral("text")] = [](const ShownObject& o, const QString& text) {
      if (o.control) o.control->setText(text);
      return Refusal();
    };
    t[QStringLiteral("filename")] = [](const ShownObject& o, const QString& text) {
      storeText(dialogRecOf(o) ? &dialogRecOf(o)->FileName : nullptr, text);
      return Refusal();
    };
    t[QStringLiteral("filter")] = [](const ShownObject& o, const QString& text) {
      storeText(dialogRecOf(o) ? &dialogRecOf(o)->Filter : nullptr, text);
      return Refusal();
    };
    t[QStringLiteral("initialdir")] = [](const ShownObject& o, const QString& text) {
      storeText(dialogRecOf(o) ? &dialogRecOf(o)->InitialDir : nullptr, text);
      return Refusal();
    };
    t[QStringLiteral("transparency")] = [](const ShownObject& o, const QString& text) {
      // The full signed 16-bit range is accepted here, and nothing is stored for a kind without a
      // frame record.
      return storeInt16(o.frameRec() ? &o.frameRec()->Transparency : nullptr, text);
    };
    t[QStringLiteral("transpcolor")] = [](const ShownObject& o, const QString& text) {
      return storeInt32(o.frameRec() ? &o.frameRec()->TranspColor : nullptr, text);
    };
    t[QStringLiteral("interval")] = [](const ShownObject& o, const QString& text) {
      // A timer counts milliseconds forward only.
      ControlRec* rec = o.controlRec(K::Time);
      // The minimum of 0 refuses negative intervals with the 0 to 32767 message.
      return storeInt16(rec ? &rec->Interval : nullptr, text, 0);
    };
    t[QStringLiteral("navigate")] = [](const ShownObject& o, const QString& text) {
      storeText(o.htmlRec() ? &o.htmlRec()->Navigate : nullptr, text);
      return Refusal();
    };
    t[QStringLiteral("columns")] = [](const ShownObject& o, const QString& text) {
      ControlRec* rec = o.controlRec(K::ListBox);
      // Only ListBox records are looked up; a number is still checked and may be refused even when
      // there is no record to store it in.
      return storeInt16(rec ? &rec->Columns : nullptr, text);
    };
    return t;
  }();
  return table;
}

using Chooser = std::function<void(const ShownObject&, const QString&, int)>;

void storePosition(qint16* field, int position) {
  // The list position becomes the value, so the second entry stores 1.
  if (field) *field = qint16(position);
}

qint16* controlField(const ShownObject& o, K list, qint16 ControlRec::*member) {
  ControlRec* rec = o.controlRec(list);
  // The member pointer picks the field, so one helper serves ReadOnly, Sorted, WordWrap and the
  // other record flags.
  return rec ? &(rec->*member) : nullptr;
}

// The form file and the generator read the check state from the record.
void storeChecked(const ShownObject& o, K kind, int index, int position) {
  FormRec* rec = o.formRec();
  QList<ControlRec>* list = rec ? controlRecs(*rec, kind) : nullptr;
  // An index outside the kind's list is skipped, so a stale proxy index writes nothing.
  if (list && index >= 0 && index < list->size()) (*list)[index].Checked = qint16(position);
}

void setChecked(const ShownObject& o, int position) {
  ProjectState& p = project();
  // Both flags are held at 1 only while the proxies' values are changed below, and they are
  // cleared before the shown object's record is written.
  p.CheckValueByCode = 1;
  p.OptionValueByCode = 1;
  if (o.control) o.control->setValue(position != 0);
  // One option button of a form is the chosen one: choosing it turns the others off.
  if (position != 0 && o.isKind(K::OptionButton) && o.window) {
    // Each other option button of the window is turned off on its proxy and in its record; the
    // shown button is skipped by its proxy pointer.
    for (DesignControl* c : o.window->controls()) {
      if (c->kind() != K::OptionButton || c == o.control.data()) continue;
      c->setValue(false);
      storeChecked(o, K::OptionButton, c->index(), 0);
    }
  }
  p.CheckValueByCode = 0;
  p.OptionValueByCode = 0;
  // Only check boxes and option buttons record the position, even though any kind's proxy received
  // setValue above.
  if (o.isKind(K::CheckBox) || o.isKind(K::OptionButton)) storeChecked(o, *o.controlKind, o.index, position);
}

// A form has at most one default and one cancel button: setting one clears the others.
void setButtonFlag(const ShownObject& o, ProxyFlag flag, int position) {
  if (!o.window) return;
  // Other buttons are cleared only when the flag is being set. Position 0 clears just the shown
  // button's flag. Buttons are told apart by index.
  if (position != 0)
    for (DesignControl* c : o.window->controls())
      if (c->kind() == K::Button && c->index() != o.index) setProxyFlag(c, flag, false);
  // The shown button's proxy is fetched by index from the window rather than taken from o.control.
  setProxyFlag(o.window->control(K::Button, o.index), flag, position != 0);
}

const QHash<QString, Chooser>& choosers() {
  static const QHash<QString, Chooser> table = [] {
    QHash<QString, Chooser> t;
    // The chooser built here stores the chosen text, not its position, in the given WinSockRec
    // field.
    auto sock = [](QString WinSockRec::*member) {
      return [member](const ShownObject& o, const QString& text, int) {
        if (WinSockRec* s = o.winSockRec()) s->*member = text;
      };
    };
    t[QStringLiteral("family")] = sock(&WinSockRec::Family);
    t[QStringLiteral("protocol")] = sock(&WinSockRec::Protocol);
    t[QStringLiteral("type")] = sock(&WinSockRec::Type);
    t[QStringLiteral("align")] = [](const ShownObject& o, const QString&, int pos) {
      storePosition(o.frameRec() ? &o.frameRec()->Align : nullptr, pos);
    };
    // These three rows store the position as a number through GuardarValorEntero, so a kind
    // without that field stores nothing.
    for (const char* row : {"cursor", "enabled", "visible"})
      t[QLatin1String(row)] = [row](const ShownObject& o, const QString&, int pos) {
        GuardarValorEntero(o, QLatin1String(row), QString::number(pos));
      };
    t[QStringLiteral("parent")] = [](const ShownObject& o, const QString& text, int) {
      if (PopupMenuProps* p = o.popupRec()) p->Parent = text;
    };
    t[QStringLiteral("alignment")] = [](const ShownObject& o, const QString&, int pos) {
      storePosition(o.popupRec() ? &o.popupRec()->Alignment : nullptr, pos);
    };
    t[QStringLiteral("autopopup")] = [](const ShownObject& o, const QString&, int pos) {
      storePosition(o.popupRec() ? &o.popupRec()->AutoPopup : nullptr, pos);
    };
    t[QStringLiteral("default")] = [](const ShownObject& o, const QString&, int pos) {
      setButtonFlag(o, ProxyFlag::Default, pos);
    };
    t[QStringLiteral("cancel")] = [](const ShownObject& o, const QString&, int pos) {
      setButtonFlag(o, ProxyFlag::Cancel, pos);
    };
    t[QStringLiteral("borderstyle")] = [](const ShownObject& o, const QString&, int pos) {
      // A form keeps its border style in its record, a ListBox proxy takes the position as
      // Appearance, and any other kind takes it as BorderStyle.
      if (o.kind == QLatin1String("Form")) storePosition(o.formRec() ? &o.formRec()->BorderStyle : nullptr, pos);
      else if (o.kind == QLatin1String("ListBox")) setProxyNumber(o.control, ProxyNumber::Appearance, pos);
      else setProxyNumber(o.control, ProxyNumber::BorderStyle, pos);
    };
    t[QStringLiteral("center")] = [](const ShownObject& o, const QString&, int pos) {
      storePosition(o.formRec() ? &o.formRec()->Center : nullptr, pos);
    };
    t[QStringLiteral("windowstate")] = [](const ShownObject& o, const QString&, int pos) {
      storePosition(o.formRec() ? &o.formRec()->WindowState : nullptr, pos);
    };
    t[QStringLiteral("readonly")] = [](const ShownObject& o, const QString&, int pos) {
      // Any kind other than TextBox is looked up in the RichTextBox list.
      storePosition(controlField(o, o.kind == QLatin1String("TextBox") ? K::TextBox : K::RichTextBox, &ControlRec::ReadOnly), pos);
    };
    t[QStringLiteral("hidescrollbars")] = [](const ShownObject& o, const QString&, int pos) {
      storePosition(controlField(o, K::RichTextBox, &ControlRec::HideScrollBars), pos);
    };
    t[QStringLiteral("scrollbars")] = [](const ShownObject& o, const QString&, int pos) {
      storePosition(controlField(o, K::RichTextBox, &ControlRec::ScrollBars), pos);
    };
    t[QStringLiteral("wordwrap")] = [](const ShownObject& o, const QString&, int pos) {
      // A label shows it on its proxy; the form file and the generator read the record.
      if (o.kind == QLatin1String("Label")) setProxyFlag(o.control, ProxyFlag::WordWrap, pos != 0);
      // The record is looked up in the Label list for a label and in the RichTextBox list for
      // every other kind.
      storePosition(controlField(o, o.kind == QLatin1String("Label") ? K::Label : K::RichTextBox, &ControlRec::WordWrap),
                    pos);
    };
    t[QStringLiteral("checked")] = [](const ShownObject& o, const QString&, int pos) { setChecked(o, pos); };
    t[QStringLiteral("sorted")] = [](const ShownObject& o, const QString&, int pos) {
      // Any kind other than ListBox is looked up in the ComboBox list.
      storePosition(controlField(o, o.kind == QLatin1String("ListBox") ? K::ListBox : K::ComboBox, &ControlRec::Sorted), pos);
    };
    t[QStringLiteral("stretch")] = [](const ShownObject& o, const QString&, int pos) {
      setProxyFlag(o.control, ProxyFlag::Stretch, pos != 0);
    };
    t[QStringLiteral("transparent")] = [](const ShownObject& o, const QString&, int pos) {
      // A Label inverts the choice: position 1 sets BackStyle 0 and any other position sets 1.
      // Every other kind stores into the Image list.
      if (o.kind == QLatin1String("Label")) setProxyNumber(o.control, ProxyNumber::BackStyle, pos == 1 ? 0 : 1);
      else storePosition(controlField(o, K::Image, &ControlRec::Transparent), pos);
    };
    t[QStringLiteral("multiselect")] = [](const ShownObject& o, const QString&, int pos) {
      storePosition(controlField(o, K::ListBox, &ControlRec::MultiSelect), pos);
    };
    t[QStringLiteral("autosize")] = [](const ShownObject& o, const QString&, int pos) {
      setProxyFlag(o.control, ProxyFlag::AutoSize, pos != 0);
    };
    return t;
  }();
  return table;
}

// All that applying a row can change: the form's records (a choice may clear the same
// field of the form's other controls), the value the row shows, and, for a button's Default
// and Cancel, which only the proxies hold, the flag of every button of the form. A value
// applied again leaves it as it was: that is no change of the project.
struct RowState {
  // The whole form record is copied, so a field a chooser changes on another control, such as
  // another option button's Checked, also shows up as a difference.
  std::optional<FormRec> record;
  QList<std::optional<QString>> shown;
  bool operator==(const RowState&) const = default;
};

RowState rowState(const ShownObject& o, const QString& prop) {
  RowState state;
  if (const FormRec* rec = o.formRec()) state.record = *rec;
  // The row's shown value always comes first. For Default and Cancel, one flag text per button
  // follows, in the window's control order.
  state.shown << MostrarValor(o, prop);
  const QString row = prop.toLower();
  if (o.window && (row == QLatin1String("default") || row == QLatin1String("cancel"))) {
    const ProxyFlag flag = row == QLatin1String("default") ? ProxyFlag::Default : ProxyFlag::Cancel;
    for (DesignControl* c : o.window->controls())
      if (c->kind() == K::Button) state.shown << flagText(proxyFlag(c, flag).value_or(false));
  }
  return state;
}

// A popup menu names the object it pops up on by that object's name.
void renamePopupParents(const QString& oldName, const QString& newName) {
  ProjectState& p = project();
  // Form records are scanned from index 1, and names are compared in any case, so a parent written
  // "button1" follows a rename of "Button1".
  for (int n = 1; n < p.FormRecs.size(); ++n)
    for (PopupMenuProps& popup : p.FormRecs[n].PopupMenus)
      if (popup.Parent.compare(oldName, Qt::CaseInsensitive) == 0) popup.Parent = newName;
}

// Who or what keeps the object from taking the name: another object of the generated
// source, RapidQ or the generator; empty when nobody does.
std::optional<QString> nameOwner(const ShownObject& o, const QString& name) {
  const FormRec* rec = o.formRec();
  SourceDraft draft;
  // The draft lists the object under its new name, so the clash check sees the project as it would
  // be after the rename. A form is keyed by its record pointer, a control by its proxy.
  draft.renamed.insert(o.isForm() ? static_cast<const void*>(rec) : o.control.data(), name);
  const QString owner = nameClash(sourceObjects(draft), name);
  if (!owner.isEmpty()) return owner;
  // A holder the source does not see (a window of no live form) still has the name.
  const QString own = o.isForm() ? (rec ? rec->Name : QString()) : (o.control ? o.control->tag() : QString());
  // self is 1 when the object already has the name in any case, so its own holding is not counted.
  // For example, renaming "Form1" to "form1" with no other holder finds no owner.
  const int self = own.compare(name, Qt::CaseInsensitive) == 0 ? 1 : 0;
  // A holder found only by count gives an empty owner text, which still means the name is taken.
  if (userNameHolders(name) > self) return QString();
  return std::nullopt;
}
}  // namespace

QString unsavedRowRefusal(const ShownObject& object, const QString& row, const QString& text) {
  SavedValue value;
  value.line = object.isForm() ? SavedValue::Line::Form : SavedValue::Line::Control;
  if (object.controlKind) value.kind = *object.controlKind;
  value.shown = row;
  const QString part = unsavedPart(value, text);
  // An empty part means the text can be saved, so an empty refusal comes back; otherwise the
  // refusal names the part the text must leave out.
  return part.isEmpty() ? QString() : QStringLiteral("a text without ") + part;
}

bool AplicarTexto(const ShownObject& object, const QString& prop, const QString& text, QString* takes) {
  // A gone object or an unknown row returns true, so the grid treats the text as applied with
  // nothing changed.
  if (!object.exists()) return true;
  const auto it = appliers().constFind(prop.toLower());
  if (it == appliers().constEnd()) return true;
  // The saved-text check runs first, and the applier is called only when that check finds nothing.
  // The before state is taken ahead of the applier.
  Refusal refusal = unsavedRowRefusal(object, prop, text);
  const RowState before = rowState(object, prop);
  if (refusal.isEmpty()) refusal = (*it)(object, text);
  if (takes) *takes = refusal;
  if (!refusal.isEmpty()) return false;
  // Applying the value the row already holds leaves the state equal, so the project is not marked
  // modified.
  if (rowState(object, prop) != before) markModified();
  return true;
}

void AplicarLista(const ShownObject& object, const QString& prop, const QString& text, int position) {
  // Unlike AplicarTexto, this path has no refusal: the chooser always runs and only the state
  // comparison decides whether the project is marked modified.
  if (!object.exists()) return;
  const auto it = choosers().constFind(prop.toLower());
  if (it == choosers().constEnd()) return;
  const RowState before = rowState(object, prop);
  (*it)(object, text, position);
  if (rowState(object, prop) != before) markModified();
}

std::optional<QString> renameRefusal(const ShownObject& object, const QString& newName) {
  // Forms are checked by the form naming rules and controls by the rules for their kind, and a
  // fault in the name is reported before any clash.
  const NameSort sort = object.isForm() ? NameSort::Form : nameSortOf(*object.controlKind);
  if (const NameFault fault = nameFault(newName, sort); fault != NameFault::None) return nameFaultMessage(fault, newName);
  if (const auto taken = nameOwner(object, newName)) return nameInUseMessage(newName, *taken);
  return std::nullopt;
}

std::optional<QString> renameObject(const ShownObject& object, const QString& newName) {
  // A gone object, a refused name or an unchanged name gives nullopt. The old name is returned
  // only after a rename has been made.
  if (!object.exists() || renameRefusal(object, newName)) return std::nullopt;
  GridHooks& hooks = gridHooks();
  QString oldName;
  if (object.isForm()) {
    FormRec* rec = object.formRec();
    if (!rec) return std::nullopt;
    oldName = rec->Name;
    if (oldName == newName) return std::nullopt;
    // The main form keeps its place whatever its list text was when it was chosen.
    ProjectState& p = project();
    // The main form's entry keeps its text from " (" onward, and only the name before it is
    // replaced.
    if (mainFormIs(oldName)) p.MainForm = newName + p.MainForm.mid(p.MainForm.indexOf(QLatin1String(" (")));
    setFormName(object.form, newName);
    const QString newEntry = formsListText(*rec);
    // Each hook is optional and is skipped when not set.
    if (hooks.formListEntryChanged) hooks.formListEntryChanged(object.form, newEntry);
    if (hooks.setProceduresCaption) hooks.setProceduresCaption(object.form, newName + QStringLiteral("  Procedures"));
    if (hooks.objectRenamed) hooks.objectRenamed(object.form, QStringLiteral("Form"), newName);
  } else {
    if (!object.control) return std::nullopt;
    oldName = object.control->tag();
    if (oldName == newName) return std::nullopt;
    object.control->setTag(newName);
    // A control is reported under its kind's event key and index, not under its old name.
    if (hooks.objectRenamed) hooks.objectRenamed(object.form, eventKey(*object.controlKind, object.index), newName);
  }
  // Popup parents that name the old name are updated for form and control renames alike, before
  // the project is marked modified.
  renamePopupParents(oldName, newName);
  markModified();
  return oldName;
}

