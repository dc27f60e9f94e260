#pragma once
#include <limits>

#include "designer/proxy_properties.h"
#include "formfile/form_lines.h"
#include "project/project_records.h"

// The kinds of field the line tables are made of: each binds a tag to one place of the
// project (a record field, a proxy property, an event procedure) with the conversion
// between that place and its text, in both directions.
namespace formfile {

// The record a line works on: the form's own, or the control's at its index in the
// kind's list; nullptr when there is none.
template <typename Rec>
Rec* recordOf(const LineTarget& t);
template <>
FormRec* recordOf<FormRec>(const LineTarget& t);
template <>
ControlRec* recordOf<ControlRec>(const LineTarget& t);
template <>
PopupMenuProps* recordOf<PopupMenuProps>(const LineTarget& t);
template <>
WinSockRec* recordOf<WinSockRec>(const LineTarget& t);
template <>
HtmlViewerRec* recordOf<HtmlViewerRec>(const LineTarget& t);
template <>
TransparentFrameRec* recordOf<TransparentFrameRec>(const LineTarget& t);

// A whole-number record field (16 or 32 bits), written in decimal.
template <typename Rec, typename T>
FieldSpec recordNumber(const char* blanks, const char* tag, T Rec::*member) {
  FieldSpec f{QLatin1String(blanks), QLatin1String(tag), Escape::None, {}, {}};
  f.get = [member](const LineTarget& t) -> std::optional<QString> {
    const Rec* r = recordOf<Rec>(t);
    return r ? std::optional<QString>(QString::number(r->*member)) : std::nullopt;
  };
  f.set = [member](const LineTarget& t, const QString& text) {
    Rec* r = recordOf<Rec>(t);
    const auto v = wholeNumber(text, std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
    if (!r || !v) return false;
    r->*member = T(*v);
    return true;
  };
  return f;
}

// A text record field.
template <typename Rec>
FieldSpec recordText(const char* blanks, const char* tag, QString Rec::*member, Escape escape) {
  FieldSpec f{QLatin1String(blanks), QLatin1String(tag), escape, {}, {}};
  f.get = [member](const LineTarget& t) -> std::optional<QString> {
    const Rec* r = recordOf<Rec>(t);
    return r ? std::optional<QString>(r->*member) : std::nullopt;
  };
  f.set = [member](const LineTarget& t, const QString& text) {
    Rec* r = recordOf<Rec>(t);
    if (r) r->*member = text;
    return r != nullptr;
  };
  return f;
}

enum class Axis { Left, Top, Width, Height };

// The proxy's position or size in pixels.
FieldSpec geometry(const char* blanks, const char* tag, Axis axis);
FieldSpec proxyColorField(const char* blanks, const char* tag, ProxyColor color);
FieldSpec proxyFlagField(const char* blanks, const char* tag, ProxyFlag flag);
FieldSpec proxyNumberField(const char* blanks, const char* tag, ProxyNumber number);
// The button's font colour: kept in its record and shown on its caption.
FieldSpec buttonFontColor(const char* blanks);
// The tool tip; Text escapes it, Plain keeps it as it is (the transparent frame).
FieldSpec tipField(const char* blanks, Escape escape);
FieldSpec captionField(const char* blanks);
FieldSpec textField(const char* blanks);
FieldSpec fontName(const char* blanks);
FieldSpec fontSize(const char* blanks);
FieldSpec fontBold(const char* blanks);
FieldSpec fontItalic(const char* blanks);
// A check box's or option button's state, proxy and record together.
FieldSpec checkedField(const char* blanks);
// A label's word wrap: the proxy's setting, kept in the record too.
FieldSpec labelWordWrap(const char* blanks);
// The code of one event, under the key "Form" N "." object suffix (".OnClick").
FieldSpec eventField(const char* blanks, const char* tag, const QString& suffix, Escape escape = Escape::Code);
// The form itself.
FieldSpec formCaption(const char* blanks);
FieldSpec formColor(const char* blanks);
// A list box's or combo box's item list, kept in its record; an older file's counted
// list is read as its entries (form_lists.h).
FieldSpec recordItemsField(const char* blanks);
// The popup menu's items, from and to its entry in the form's popup store.
FieldSpec popupItems(const char* blanks);
// A [Menu] line's title and item list.
FieldSpec menuTitle(const char* blanks);
FieldSpec menuItems(const char* blanks);

}  // namespace formfile
