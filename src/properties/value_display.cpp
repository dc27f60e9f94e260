/*
 * Produces the text each properties-panel row shows for the shown object. MostrarValor lowercases
 * the row name and looks it up in a table of reader functions that is built once. Each reader
 * takes its value from one of three places: the object's saved record (form, control, frame,
 * popup, socket or html record), the live proxy control or design window, or the project's
 * application-icon record. A reader returns nullopt when the place it reads from is missing, so
 * the row stays empty rather than showing a guessed value.
 */
#include "properties/value_display.h"

#include <QHash>
#include <functional>

#include "designer/design_control.h"
#include "designer/design_window.h"
#include "platform/screen_metrics.h"
#include "properties/grid_numbers.h"
#include "properties/property_entries.h"
#include "designer/proxy_properties.h"
#include "properties/record_fields.h"
#include "properties/shown_object.h"
#include "project/project_state.h"

namespace {
using K = ControlKind;
using Shown = std::optional<QString>;
using Reader = std::function<Shown(const ShownObject&)>;

// Only a stored value of exactly 1 reads as "True"; 0 or any other number reads as "False". A null
// field leaves the row empty.
Shown recordFlag(const qint16* field) {
  if (!field) return std::nullopt;
  return flagText(*field == 1);
}

// Reads the flag from the live proxy control, not from a record; nullopt when the control cannot
// report that flag.
Shown liveFlag(const ShownObject& o, ProxyFlag f) {
  const auto v = proxyFlag(o.control, f);
  return v ? Shown(flagText(*v)) : std::nullopt;
}

// Copies the pointed-to string, so a missing record field and an empty string stay distinct:
// nullopt versus "".
Shown text(const QString* s) { return s ? Shown(*s) : std::nullopt; }

// Overloads for the two integer widths that records use; both print plain decimal with no
// grouping.
Shown number(const qint16* v) { return v ? Shown(QString::number(*v)) : std::nullopt; }
Shown number(const qint32* v) { return v ? Shown(QString::number(*v)) : std::nullopt; }

// A dialog's record: the open dialogs' for an open-dialog key, else the save dialogs'.
ControlRec* dialogRec(const ShownObject& o) {
  // The match on the selection key is case-sensitive, and any key without "OpenDialog" falls to
  // the save-dialog record, whatever the object really is.
  return o.controlRec(o.selectionKey.contains(QLatin1String("OpenDialog")) ? K::OpenDialog : K::SaveDialog);
}

enum class Axis { Left, Top, Width, Height };

// Returns the live control's position or size in twips; geometry divides this by twips per pixel
// to show pixels.
double liveTwips(const DesignControl* c, Axis a) {
  switch (a) {
    case Axis::Left: return c->left();
    case Axis::Top: return c->top();
    case Axis::Width: return c->widthTwips();
    case Axis::Height: return c->heightTwips();
  }
  // Reached only for a value outside the four axes, which the callers never pass.
  return 0;
}

bool horizontal(Axis a) { return a == Axis::Left || a == Axis::Width; }

// Example: a control 1500 twips wide at 15 twips per pixel shows 100. Form Left and Top, and every
// frame value, come straight from the record with no conversion.
Shown geometry(const ShownObject& o, Axis a) {
  // Left and Width use the horizontal scale and Top and Height the vertical one, since the two can
  // differ.
  const double perPixel = horizontal(a) ? ScreenMetrics::twipsPerPixelX() : ScreenMetrics::twipsPerPixelY();
  if (o.isForm()) {
    const FormRec* rec = o.formRec();
    if (a == Axis::Left) return rec ? Shown(QString::number(rec->Left)) : std::nullopt;
    if (a == Axis::Top) return rec ? Shown(QString::number(rec->Top)) : std::nullopt;
    // Form width and height come from the live window, so a form with no open window shows an
    // empty row even when its record exists.
    if (!o.window) return std::nullopt;
    // Maximised or minimised, the window is not the form's size; the record keeps that.
    if (rec && (o.window->frameMaximized() || o.window->frameMinimized()))
      return QString::number(a == Axis::Width ? rec->Width : rec->Height);
    const double twips = a == Axis::Width ? o.window->widthTwips() : o.window->heightTwips();
    return gridnum::singleText(twips / perPixel);
  }
  // Transparent frames have no live control to measure, so all four values come from their record.
  if (o.isKind(K::TransparentFrame)) {
    const TransparentFrameRec* f = o.frameRec();
    if (!f) return std::nullopt;
    const qint16 v = a == Axis::Left ? f->Left : a == Axis::Top ? f->Top : a == Axis::Width ? f->Width : f->Height;
    return QString::number(v);
  }
  if (!o.control) return std::nullopt;
  return gridnum::singleText(liveTwips(o.control, a) / perPixel);
}

// The kind is compared without case, and only images and buttons have a picture handle. The row
// shows the handle name kept in the record's Title, or "(None)" when no picture file is set.
Shown bmpHandle(const ShownObject& o) {
  const QString k = o.kind.toLower();
  const ControlRec* rec = k == QLatin1String("image") ? o.controlRec(K::Image)
                          : k == QLatin1String("button") ? o.controlRec(K::Button) : nullptr;
  if (!rec) return std::nullopt;
  return rec->BmpFile != QLatin1String("(None)") ? rec->Title : QStringLiteral("(None)");
}

Shown borderStyle(const ShownObject& o) {
  if (o.isForm()) {
    const FormRec* rec = o.formRec();
    return rec ? Shown(NombreBorderStyle(o.kind, rec->BorderStyle)) : std::nullopt;
  }
  // List boxes keep this row in their Appearance number, so that number is read instead of
  // BorderStyle. Either number is turned into its name for the object's kind.
  const auto n = proxyNumber(o.control, o.isKind(K::ListBox) ? ProxyNumber::Appearance : ProxyNumber::BorderStyle);
  return n ? Shown(NombreBorderStyle(o.kind, *n)) : std::nullopt;
}

// A form's colour comes from its live window, a transparent frame's from its record, and any other
// control's from its proxy back colour.
Shown color(const ShownObject& o) {
  if (o.isForm()) return o.window ? Shown(QString::number(formBackColor(o.window))) : std::nullopt;
  if (o.isKind(K::TransparentFrame)) {
    const TransparentFrameRec* f = o.frameRec();
    return f ? number(&f->Color) : std::nullopt;
  }
  const auto c = proxyColor(o.control, ProxyColor::Back);
  return c ? Shown(QString::number(*c)) : std::nullopt;
}

// Cursor, Enabled, TabOrder and Visible are read through LeerValorEntero by their row name, not
// from a field named here.
Shown recordHeld(const ShownObject& o, const char* row) { return LeerValorEntero(o, QLatin1String(row)); }

// Keys are all lowercase because MostrarValor lowercases the row name before the lookup, so
// "Width" and "WIDTH" both find "width".
const QHash<QString, Reader>& readers() {
  // The table is filled on the first call only, and every later call reuses it.
  static const QHash<QString, Reader> table = [] {
    QHash<QString, Reader> t;
    // Builds a reader for one socket-record field from a pointer to that member, so the four
    // socket rows share one body.
    auto sock = [](auto member) {
      return [member](const ShownObject& o) -> Shown {
        const WinSockRec* s = o.winSockRec();
        return s ? Shown(s->*member) : std::nullopt;
      };
    };
    t[QStringLiteral("family")] = sock(&WinSockRec::Family);
    t[QStringLiteral("protocol")] = sock(&WinSockRec::Protocol);
    t[QStringLiteral("type")] = sock(&WinSockRec::Type);
    t[QStringLiteral("wmessage")] = sock(&WinSockRec::WMessage);
    // A form shows its record's name and a control its proxy tag, so a form whose record is gone
    // shows nothing even if its window is open.
    t[QStringLiteral("name")] = [](const ShownObject& o) -> Shown {
      if (o.isForm()) return o.formRec() ? Shown(o.formRec()->Name) : std::nullopt;
      return o.control ? Shown(o.control->tag()) : std::nullopt;
    };
    t[QStringLiteral("parent")] = [](const ShownObject& o) -> Shown {
      return o.popupRec() ? Shown(o.popupRec()->Parent) : std::nullopt;
    };
    t[QStringLiteral("alignment")] = [](const ShownObject& o) -> Shown {
      return o.popupRec() ? Shown(NombreAlignmentPopup(o.popupRec()->Alignment)) : std::nullopt;
    };
    t[QStringLiteral("autopopup")] = [](const ShownObject& o) -> Shown {
      return o.popupRec() ? recordFlag(&o.popupRec()->AutoPopup) : std::nullopt;
    };
    t[QStringLiteral("autosize")] = [](const ShownObject& o) { return liveFlag(o, ProxyFlag::AutoSize); };
    t[QStringLiteral("bmphandle")] = bmpHandle;
    t[QStringLiteral("cancel")] = [](const ShownObject& o) { return liveFlag(o, ProxyFlag::Cancel); };
    t[QStringLiteral("caption")] = [](const ShownObject& o) -> Shown {
      if (o.isForm()) return o.window ? Shown(o.window->windowTitle()) : std::nullopt;
      // Controls with no caption give nullopt, which keeps the Caption row empty for them.
      return o.control && o.control->hasCaption() ? Shown(o.control->caption()) : std::nullopt;
    };
    t[QStringLiteral("title")] = [](const ShownObject& o) -> Shown {
      // Only the exact kinds "OpenDialog" and "SaveDialog" have a title row; every other kind
      // gives nullopt.
      if (o.kind == QLatin1String("OpenDialog")) return o.controlRec(K::OpenDialog) ? text(&o.controlRec(K::OpenDialog)->Title) : std::nullopt;
      if (o.kind == QLatin1String("SaveDialog")) return o.controlRec(K::SaveDialog) ? text(&o.controlRec(K::SaveDialog)->Title) : std::nullopt;
      return std::nullopt;
    };
    t[QStringLiteral("cursor")] = [](const ShownObject& o) { return recordHeld(o, "cursor"); };
    t[QStringLiteral("default")] = [](const ShownObject& o) { return liveFlag(o, ProxyFlag::Default); };
    t[QStringLiteral("enabled")] = [](const ShownObject& o) { return recordHeld(o, "enabled"); };
    t[QStringLiteral("font")] = [](const ShownObject& o) -> Shown {
      const auto f = proxyFont(o.control);
      return f ? Shown(f->family()) : std::nullopt;
    };
    t[QStringLiteral("fontcolor")] = [](const ShownObject& o) -> Shown {
      // Buttons keep their font colour in the record; every other kind reads the proxy's fore
      // colour.
      if (o.kind == QLatin1String("Button")) {
        const ControlRec* rec = o.controlRec(K::Button);
        return rec ? number(&rec->FontColor) : std::nullopt;
      }
      const auto c = proxyColor(o.control, ProxyColor::Fore);
      return c ? Shown(QString::number(*c)) : std::nullopt;
    };
    t[QStringLiteral("height")] = [](const ShownObject& o) { return geometry(o, Axis::Height); };
    t[QStringLiteral("left")] = [](const ShownObject& o) { return geometry(o, Axis::Left); };
    t[QStringLiteral("top")] = [](const ShownObject& o) { return geometry(o, Axis::Top); };
    t[QStringLiteral("width")] = [](const ShownObject& o) { return geometry(o, Axis::Width); };
    t[QStringLiteral("hint")] = [](const ShownObject& o) -> Shown {
      if (o.isForm()) return o.formRec() ? Shown(o.formRec()->Hint) : std::nullopt;
      return o.control ? Shown(proxyToolTip(o.control)) : std::nullopt;
    };
    t[QStringLiteral("taborder")] = [](const ShownObject& o) { return recordHeld(o, "taborder"); };
    t[QStringLiteral("columns")] = [](const ShownObject& o) -> Shown {
      const ControlRec* rec = o.controlRec(K::ListBox);
      return rec ? number(&rec->Columns) : std::nullopt;
    };
    t[QStringLiteral("visible")] = [](const ShownObject& o) { return recordHeld(o, "visible"); };
    t[QStringLiteral("borderstyle")] = borderStyle;
    t[QStringLiteral("center")] = [](const ShownObject& o) -> Shown {
      return o.formRec() ? recordFlag(&o.formRec()->Center) : std::nullopt;
    };
    t[QStringLiteral("color")] = color;
    // The project's one application icon, whichever form is shown.
    t[QStringLiteral("icon(app)")] = [](const ShownObject&) -> Shown {
      return appIconRecord() ? Shown(appIconRecord()->IconApp) : std::nullopt;
    };
    t[QStringLiteral("icohandle")] = [](const ShownObject& o) -> Shown {
      if (o.isForm()) return o.formRec() ? Shown(o.formRec()->IcoHandle) : std::nullopt;
      const ControlRec* rec = o.controlRec(K::Image);
      return rec ? text(&rec->IcoHandle) : std::nullopt;
    };
    t[QStringLiteral("windowstate")] = [](const ShownObject& o) -> Shown {
      const FormRec* rec = o.formRec();
      return rec ? Shown(choiceName(QStringLiteral("FORM"), QStringLiteral("WindowState"), rec->WindowState))
                 : std::nullopt;
    };
    // Content and behaviour.
    t[QStringLiteral("readonly")] = [](const ShownObject& o) -> Shown {
      // Only the exact kind "TextBox" reads the text-box record; any other kind reads the
      // rich-text-box record.
      const ControlRec* rec = o.controlRec(o.kind == QLatin1String("TextBox") ? K::TextBox : K::RichTextBox);
      return rec ? recordFlag(&rec->ReadOnly) : std::nullopt;
    };
    t[QStringLiteral("text")] = [](const ShownObject& o) -> Shown {
      return o.control && o.control->hasText() ? Shown(o.control->text()) : std::nullopt;
    };
    t[QStringLiteral("hidescrollbars")] = [](const ShownObject& o) -> Shown {
      const ControlRec* rec = o.controlRec(K::RichTextBox);
      return rec ? recordFlag(&rec->HideScrollBars) : std::nullopt;
    };
    t[QStringLiteral("scrollbars")] = [](const ShownObject& o) -> Shown {
      const ControlRec* rec = o.controlRec(K::RichTextBox);
      return rec ? Shown(choiceName(QStringLiteral("RICHTEXTBOX"), QStringLiteral("scrollbars"), rec->ScrollBars))
                 : std::nullopt;
    };
    t[QStringLiteral("wordwrap")] = [](const ShownObject& o) -> Shown {
      // Labels take WordWrap from the live proxy, and every other kind from the rich-text-box
      // record.
      if (o.kind == QLatin1String("Label")) return liveFlag(o, ProxyFlag::WordWrap);
      const ControlRec* rec = o.controlRec(K::RichTextBox);
      return rec ? recordFlag(&rec->WordWrap) : std::nullopt;
    };
    t[QStringLiteral("checked")] = [](const ShownObject& o) -> Shown {
      if (!o.isKind(K::CheckBox) && !o.isKind(K::OptionButton)) return std::nullopt;
      // A non-zero value reads as "True".
      return o.control ? Shown(flagText(o.control->value())) : std::nullopt;
    };
    // Shows the fixed word "Items" for every object; the list itself is edited in the items
    // editor, not in this row.
    t[QStringLiteral("additems")] = [](const ShownObject&) -> Shown { return QStringLiteral("Items"); };
    t[QStringLiteral("sorted")] = [](const ShownObject& o) -> Shown {
      // Only the exact kind "ListBox" reads the list-box record; every other kind reads the
      // combo-box record.
      const ControlRec* rec = o.controlRec(o.kind == QLatin1String("ListBox") ? K::ListBox : K::ComboBox);
      return rec ? recordFlag(&rec->Sorted) : std::nullopt;
    };
    t[QStringLiteral("filename")] = [](const ShownObject& o) -> Shown {
      return dialogRec(o) ? text(&dialogRec(o)->FileName) : std::nullopt;
    };
    t[QStringLiteral("filter")] = [](const ShownObject& o) -> Shown {
      return dialogRec(o) ? text(&dialogRec(o)->Filter) : std::nullopt;
    };
    t[QStringLiteral("initialdir")] = [](const ShownObject& o) -> Shown {
      return dialogRec(o) ? text(&dialogRec(o)->InitialDir) : std::nullopt;
    };
    t[QStringLiteral("stretch")] = [](const ShownObject& o) { return liveFlag(o, ProxyFlag::Stretch); };
    t[QStringLiteral("transparent")] = [](const ShownObject& o) -> Shown {
      if (o.kind == QLatin1String("Image")) {
        const ControlRec* rec = o.controlRec(K::Image);
        return rec ? recordFlag(&rec->Transparent) : std::nullopt;
      }
      const auto style = proxyNumber(o.control, ProxyNumber::BackStyle);
      // A BackStyle of 0 shows "True" and any other style shows "False". Images instead keep the
      // flag in their record.
      return style ? Shown(flagText(*style == 0)) : std::nullopt;
    };
    t[QStringLiteral("multiselect")] = [](const ShownObject& o) -> Shown {
      const ControlRec* rec = o.controlRec(K::ListBox);
      return rec ? recordFlag(&rec->MultiSelect) : std::nullopt;
    };
    t[QStringLiteral("align")] = [](const ShownObject& o) -> Shown {
      const TransparentFrameRec* f = o.frameRec();
      return f ? Shown(choiceName(QStringLiteral("TRANSPARENTFRAME"), QStringLiteral("Align"), f->Align)) : std::nullopt;
    };
    t[QStringLiteral("transparency")] = [](const ShownObject& o) -> Shown {
      return o.frameRec() ? number(&o.frameRec()->Transparency) : std::nullopt;
    };
    t[QStringLiteral("transpcolor")] = [](const ShownObject& o) -> Shown {
      return o.frameRec() ? number(&o.frameRec()->TranspColor) : std::nullopt;
    };
    t[QStringLiteral("interval")] = [](const ShownObject& o) -> Shown {
      const ControlRec* rec = o.controlRec(K::Time);
      return rec ? number(&rec->Interval) : std::nullopt;
    };
    t[QStringLiteral("navigate")] = [](const ShownObject& o) -> Shown {
      return o.htmlRec() ? Shown(o.htmlRec()->Navigate) : std::nullopt;
    };
    return t;
  }();
  return table;
}
}  // namespace

QString flagText(bool on) { return on ? QStringLiteral("True") : QStringLiteral("False"); }

std::optional<QString> MostrarValor(const ShownObject& object, const QString& prop) {
  // An unknown row name gives nullopt here without calling any reader.
  const auto it = readers().constFind(prop.toLower());
  if (it == readers().constEnd()) return std::nullopt;
  return (*it)(object);
}
