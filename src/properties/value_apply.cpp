#include "properties/value_apply.h"

#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <functional>

#include "designer/design_control.h"
#include "designer/design_window.h"
#include "designer/user_names.h"
#include "platform/paths.h"
#include "platform/program_folder.h"
#include "platform/screen_metrics.h"
#include "properties/grid_hooks.h"
#include "properties/grid_numbers.h"
#include "designer/proxy_properties.h"
#include "properties/record_fields.h"
#include "properties/shown_object.h"
#include "project/project_state.h"
#include "project/settings.h"

namespace {
using K = ControlKind;
using Applier = std::function<bool(const ShownObject&, const QString&)>;

template <typename T>
void store(T* field, const std::optional<T>& value) {
  if (field && value) *field = *value;
}

void storeText(QString* field, const QString& text) {
  if (field) *field = text;
}

ControlRec* dialogRecOf(const ShownObject& o) {
  return o.controlRec(o.kind.toLower() == QLatin1String("opendialog") ? K::OpenDialog : K::SaveDialog);
}

enum class Axis { Left, Top, Width, Height };

void hideHandles(const ShownObject& o) {
  if (o.window) o.window->ShowHandles(false);
}

// Geometry typed in pixels: the form's size goes to the window in twips and to the
// record, its position to the record only; the frame's to its record; a control's to the
// proxy in twips. A text without a number, a negative size or a value beyond the 16-bit
// pixels that the records and form files hold changes nothing.
bool applyGeometry(const ShownObject& o, Axis a, const QString& text) {
  if (!gridnum::hasLeadingNumber(text)) return false;
  const double v = gridnum::lenientValue(text);
  if (!gridnum::int16Of(v)) return false;
  const bool size = a == Axis::Width || a == Axis::Height;
  if (size && v < 0) return false;
  const bool across = a == Axis::Left || a == Axis::Width;
  const double twips = v * (across ? ScreenMetrics::twipsPerPixelX() : ScreenMetrics::twipsPerPixelY());
  if (o.isForm()) {
    FormRec* rec = o.formRec();
    if (size && o.window) {
      if (a == Axis::Width) o.window->setSizeTwips(twips, o.window->heightTwips());
      else o.window->setSizeTwips(o.window->widthTwips(), twips);
    }
    if (rec) {
      qint16* field = a == Axis::Left ? &rec->Left : a == Axis::Top ? &rec->Top : a == Axis::Width ? &rec->Width : &rec->Height;
      store(field, gridnum::int16Of(v));
    }
  } else if (o.isKind(K::TransparentFrame)) {
    if (TransparentFrameRec* f = o.frameRec()) {
      qint16* field = a == Axis::Left ? &f->Left : a == Axis::Top ? &f->Top : a == Axis::Width ? &f->Width : &f->Height;
      store(field, gridnum::int16Of(v));
    }
  } else if (o.control) {
    switch (a) {
      case Axis::Left: o.control->setLeft(twips); break;
      case Axis::Top: o.control->setTop(twips); break;
      case Axis::Width: o.control->setWidthTwips(twips); break;
      case Axis::Height: o.control->setHeightTwips(twips); break;
    }
  }
  hideHandles(o);
  return true;
}

void applyFormIcon(const ShownObject& o, const QString& text) {
  if (FormRec* rec = o.formRec()) rec->IcoHandle = text;
  if (!o.window) return;
  const auto pic = loadPicture(text == QLatin1String("(Default)") ? defaultIconPath() : text);
  if (pic) o.window->setWindowIcon(QIcon(*pic));
}

void applyImageIcon(const ShownObject& o, const QString& text) {
  if (ControlRec* rec = o.controlRec(K::Image)) rec->IcoHandle = text;
  if (!o.control) return;
  if (text == QLatin1String("(None)")) {
    o.control->setPicture(QPixmap());
  } else if (const auto pic = loadPicture(text)) {
    o.control->setPicture(*pic);
  }
}

const QHash<QString, Applier>& appliers() {
  static const QHash<QString, Applier> table = [] {
    QHash<QString, Applier> t;
    t[QStringLiteral("bmphandle")] = [](const ShownObject& o, const QString& text) {
      const QString k = o.kind.toLower();
      if (k == QLatin1String("image")) storeText(o.controlRec(K::Image) ? &o.controlRec(K::Image)->BmpFile : nullptr, text);
      else if (k == QLatin1String("button")) storeText(o.controlRec(K::Button) ? &o.controlRec(K::Button)->BmpFile : nullptr, text);
      return true;
    };
    t[QStringLiteral("wmessage")] = [](const ShownObject& o, const QString& text) {
      storeText(o.winSockRec() ? &o.winSockRec()->WMessage : nullptr, text);
      return true;
    };
    t[QStringLiteral("caption")] = [](const ShownObject& o, const QString& text) {
      if (o.isForm()) {
        if (o.window) o.window->setWindowTitle(text);
      } else if (o.control) {
        o.control->setCaption(text);
      }
      return true;
    };
    t[QStringLiteral("title")] = [](const ShownObject& o, const QString& text) {
      if (o.kind == QLatin1String("OpenDialog") || o.kind == QLatin1String("SaveDialog")) {
        ControlRec* rec = o.controlRec(o.kind == QLatin1String("OpenDialog") ? K::OpenDialog : K::SaveDialog);
        storeText(rec ? &rec->Title : nullptr, text);
      }
      return true;
    };
    t[QStringLiteral("fontcolor")] = [](const ShownObject& o, const QString& text) {
      const auto v = gridnum::toInt32(text);
      if (o.kind == QLatin1String("Button")) {
        ControlRec* rec = o.controlRec(K::Button);
        store(rec ? &rec->FontColor : nullptr, v);
      }
      if (v) setProxyColor(o.control, ProxyColor::Fore, *v);
      return true;
    };
    t[QStringLiteral("height")] = [](const ShownObject& o, const QString& text) { return applyGeometry(o, Axis::Height, text); };
    t[QStringLiteral("left")] = [](const ShownObject& o, const QString& text) { return applyGeometry(o, Axis::Left, text); };
    t[QStringLiteral("top")] = [](const ShownObject& o, const QString& text) { return applyGeometry(o, Axis::Top, text); };
    t[QStringLiteral("width")] = [](const ShownObject& o, const QString& text) { return applyGeometry(o, Axis::Width, text); };
    t[QStringLiteral("hint")] = [](const ShownObject& o, const QString& text) {
      if (o.isForm()) storeText(o.formRec() ? &o.formRec()->Hint : nullptr, text);
      setProxyToolTip(o.control, text);
      return true;
    };
    t[QStringLiteral("taborder")] = [](const ShownObject& o, const QString& text) {
      GuardarValorEntero(o, QStringLiteral("taborder"), text);
      return true;
    };
    t[QStringLiteral("color")] = [](const ShownObject& o, const QString& text) {
      const auto v = gridnum::toInt32(text);
      if (!v) return true;
      if (o.isForm()) {
        if (o.window) {
          setFormBackColor(o.window, *v);
          o.window->PintaPuntitos();
          o.window->update();
        }
      } else if (o.isKind(K::TransparentFrame)) {
        store(o.frameRec() ? &o.frameRec()->Color : nullptr, v);
      }
      setProxyColor(o.control, ProxyColor::Back, *v);
      return true;
    };
    t[QStringLiteral("icon(app)")] = [](const ShownObject& o, const QString& text) {
      storeText(o.formRec() ? &o.formRec()->IconApp : nullptr, text);
      return true;
    };
    t[QStringLiteral("icohandle")] = [](const ShownObject& o, const QString& text) {
      if (o.isForm()) applyFormIcon(o, text);
      else applyImageIcon(o, text);
      return true;
    };
    t[QStringLiteral("text")] = [](const ShownObject& o, const QString& text) {
      if (o.control) o.control->setText(text);
      return true;
    };
    t[QStringLiteral("filename")] = [](const ShownObject& o, const QString& text) {
      storeText(dialogRecOf(o) ? &dialogRecOf(o)->FileName : nullptr, text);
      return true;
    };
    t[QStringLiteral("filter")] = [](const ShownObject& o, const QString& text) {
      storeText(dialogRecOf(o) ? &dialogRecOf(o)->Filter : nullptr, text);
      return true;
    };
    t[QStringLiteral("initialdir")] = [](const ShownObject& o, const QString& text) {
      storeText(dialogRecOf(o) ? &dialogRecOf(o)->InitialDir : nullptr, text);
      return true;
    };
    t[QStringLiteral("transparency")] = [](const ShownObject& o, const QString& text) {
      store(o.frameRec() ? &o.frameRec()->Transparency : nullptr, gridnum::toInt16(text));
      return true;
    };
    t[QStringLiteral("transpcolor")] = [](const ShownObject& o, const QString& text) {
      store(o.frameRec() ? &o.frameRec()->TranspColor : nullptr, gridnum::toInt32(text));
      return true;
    };
    t[QStringLiteral("interval")] = [](const ShownObject& o, const QString& text) {
      ControlRec* rec = o.controlRec(K::Time);
      store(rec ? &rec->Interval : nullptr, gridnum::toInt16(text));
      return true;
    };
    t[QStringLiteral("navigate")] = [](const ShownObject& o, const QString& text) {
      storeText(o.htmlRec() ? &o.htmlRec()->Navigate : nullptr, text);
      return true;
    };
    t[QStringLiteral("columns")] = [](const ShownObject& o, const QString& text) {
      ControlRec* rec = o.controlRec(K::ListBox);
      store(rec ? &rec->Columns : nullptr, gridnum::toInt16(text));
      return true;
    };
    return t;
  }();
  return table;
}

using Chooser = std::function<void(const ShownObject&, const QString&, int)>;

void storePosition(qint16* field, int position) {
  if (field) *field = qint16(position);
}

qint16* controlField(const ShownObject& o, K list, qint16 ControlRec::*member) {
  ControlRec* rec = o.controlRec(list);
  return rec ? &(rec->*member) : nullptr;
}

// The form file and the generator read the check state from the record.
void storeChecked(const ShownObject& o, K kind, int index, int position) {
  FormRec* rec = o.formRec();
  QList<ControlRec>* list = rec ? controlRecs(*rec, kind) : nullptr;
  if (list && index >= 0 && index < list->size()) (*list)[index].Checked = qint16(position);
}

void setChecked(const ShownObject& o, int position) {
  ProjectState& p = project();
  p.CheckValueByCode = 1;
  p.OptionValueByCode = 1;
  if (o.control) o.control->setValue(position != 0);
  // One option button of a form is the chosen one: choosing it turns the others off.
  if (position != 0 && o.isKind(K::OptionButton) && o.window) {
    for (DesignControl* c : o.window->controls()) {
      if (c->kind() != K::OptionButton || c == o.control.data()) continue;
      c->setValue(false);
      storeChecked(o, K::OptionButton, c->index(), 0);
    }
  }
  p.CheckValueByCode = 0;
  p.OptionValueByCode = 0;
  if (o.isKind(K::CheckBox) || o.isKind(K::OptionButton)) storeChecked(o, *o.controlKind, o.index, position);
}

// A form has at most one default and one cancel button: setting one clears the others.
void setButtonFlag(const ShownObject& o, ProxyFlag flag, int position) {
  if (!o.window) return;
  if (position != 0)
    for (DesignControl* c : o.window->controls())
      if (c->kind() == K::Button && c->index() != o.index) setProxyFlag(c, flag, false);
  setProxyFlag(o.window->control(K::Button, o.index), flag, position != 0);
}

const QHash<QString, Chooser>& choosers() {
  static const QHash<QString, Chooser> table = [] {
    QHash<QString, Chooser> t;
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
      storePosition(controlField(o, o.kind == QLatin1String("TextBox") ? K::TextBox : K::RichTextBox, &ControlRec::ReadOnly), pos);
    };
    t[QStringLiteral("hidescrollbars")] = [](const ShownObject& o, const QString&, int pos) {
      storePosition(controlField(o, K::RichTextBox, &ControlRec::HideScrollBars), pos);
    };
    t[QStringLiteral("scrollbars")] = [](const ShownObject& o, const QString&, int pos) {
      storePosition(controlField(o, K::RichTextBox, &ControlRec::ScrollBars), pos);
    };
    t[QStringLiteral("wordwrap")] = [](const ShownObject& o, const QString&, int pos) {
      if (o.kind == QLatin1String("Label")) setProxyFlag(o.control, ProxyFlag::WordWrap, pos != 0);
      else storePosition(controlField(o, K::RichTextBox, &ControlRec::WordWrap), pos);
    };
    t[QStringLiteral("checked")] = [](const ShownObject& o, const QString&, int pos) { setChecked(o, pos); };
    t[QStringLiteral("sorted")] = [](const ShownObject& o, const QString&, int pos) {
      storePosition(controlField(o, o.kind == QLatin1String("ListBox") ? K::ListBox : K::ComboBox, &ControlRec::Sorted), pos);
    };
    t[QStringLiteral("stretch")] = [](const ShownObject& o, const QString&, int pos) {
      setProxyFlag(o.control, ProxyFlag::Stretch, pos != 0);
    };
    t[QStringLiteral("transparent")] = [](const ShownObject& o, const QString&, int pos) {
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

// Held by another form or control: the name's holders, less the object itself when its
// own name is the same but for case.
bool nameTaken(const ShownObject& o, const QString& name) {
  const FormRec* rec = o.formRec();
  const QString own = o.isForm() ? (rec ? rec->Name : QString()) : (o.control ? o.control->tag() : QString());
  const int self = own.compare(name, Qt::CaseInsensitive) == 0 ? 1 : 0;
  return userNameHolders(name) > self;
}
}  // namespace

bool AplicarTexto(const ShownObject& object, const QString& prop, const QString& text) {
  if (!object.exists()) return true;
  const auto it = appliers().constFind(prop.toLower());
  if (it == appliers().constEnd()) return true;
  const bool applied = (*it)(object, text);
  if (applied) markModified();
  return applied;
}

void AplicarLista(const ShownObject& object, const QString& prop, const QString& text, int position) {
  if (!object.exists()) return;
  const auto it = choosers().constFind(prop.toLower());
  if (it == choosers().constEnd()) return;
  (*it)(object, text, position);
  markModified();
}

RenameRefusal checkNewName(const ShownObject& object, const QString& newName) {
  if (newName.isEmpty()) return RenameRefusal::Empty;
  static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*(\\([0-9]+\\))?$"));
  if (!identifier.match(newName).hasMatch()) return RenameRefusal::NotIdentifier;
  if (nameTaken(object, newName)) return RenameRefusal::Taken;
  return RenameRefusal::None;
}

QString refusalMessage(RenameRefusal refusal, const QString& newName) {
  switch (refusal) {
    case RenameRefusal::Empty: return QStringLiteral("A name cannot be empty.");
    case RenameRefusal::NotIdentifier:
      return QStringLiteral("'") + newName + QStringLiteral("' is not a valid name: use letters, digits and _, starting with a letter.");
    case RenameRefusal::Taken: return QStringLiteral("The name '") + newName + QStringLiteral("' is already in use.");
    case RenameRefusal::None: break;
  }
  return {};
}

std::optional<QString> renameObject(const ShownObject& object, const QString& newName) {
  if (!object.exists() || checkNewName(object, newName) != RenameRefusal::None) return std::nullopt;
  GridHooks& hooks = gridHooks();
  QString oldName;
  if (object.isForm()) {
    FormRec* rec = object.formRec();
    if (!rec) return std::nullopt;
    oldName = rec->Name;
    if (oldName == newName) return std::nullopt;
    const QString oldEntry = formsListText(*rec);
    setFormName(object.form, newName);
    const QString newEntry = formsListText(*rec);
    ProjectState& p = project();
    if (p.MainForm == oldEntry) p.MainForm = newEntry;
    if (hooks.formListEntryChanged) hooks.formListEntryChanged(object.form, newEntry);
    if (hooks.setProceduresCaption) hooks.setProceduresCaption(object.form, newName + QStringLiteral("  Procedures"));
    if (hooks.setProceduresButtonTip) hooks.setProceduresButtonTip(object.form, QStringLiteral("Form"), newName);
  } else {
    if (!object.control) return std::nullopt;
    oldName = object.control->tag();
    if (oldName == newName) return std::nullopt;
    object.control->setTag(newName);
    if (hooks.setProceduresButtonTip)
      hooks.setProceduresButtonTip(object.form, eventKey(*object.controlKind, object.index), newName);
  }
  markModified();
  return oldName;
}

