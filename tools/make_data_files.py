#!/usr/bin/env python3
"""Writes the language data files that ship in the program folder (data/).

This script is the readable source of the files: edit the tables here and run
    python3 tools/make_data_files.py
from the repository root. The output is byte-exact Windows-1252 text with CR LF
line ends, plus the default icon. The program itself never runs this script.
"""

import os
import struct

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DATA = os.path.join(ROOT, "data")

# Single-byte separators of the data files.
OPEN = b"\x8d"        # opens an entry's text
CLOSE = b"\x8e"       # closes it
NAME_END = b"\x8c"    # closes the name of a brace entry
COMMA = b"\x8f"       # stands for "," inside help texts
LINE = b"\x95"        # stands for CR LF in help texts; separates property entries
CHOICE = b"\x8b"      # separates the choices of one property
CRLF = b"\r\n"

# Property editor markers (one byte after the property name).
TYPED = b""           # no marker: the value is typed
BOOL = b"\x97"        # False/True list
BITMAP = b"\x98"      # bitmap file, with reset
ICON = b"\x99"        # icon file, with reset
FONT = b"\x9a"        # font dialog
COLOR = b"\x9b"       # colour dialog starting from the shown value
FOLDER = b"\x9d"      # folder browser
CHOICES = b"\x9e"     # list of the choices that follow
ITEMS = b"\x9f"       # items editor / popup-menu editor
ANYFILE = b"\xa1"     # any file
HTMLFILE = b"\xa2"    # HTML file


def enc(text):
    """Plain text to Windows-1252 bytes; the file separators never appear in it."""
    data = text.encode("cp1252")
    for sep in (OPEN, CLOSE, NAME_END, COMMA, LINE, CHOICE):
        assert sep not in data, text
    return data


def help_text(text):
    """A help text: "," becomes 0x8F and each line break 0x95."""
    return LINE.join(enc(line).replace(b",", COMMA) for line in text.split("\n"))


# ---------------------------------------------------------------- Add004.tq
# The position of a choice is the number the generated program receives, so the
# choices follow RapidQ's own constant order.
CURSORS = ["crDefault", "crNone", "crArrow", "crCross", "crIBeam", "crSize",
           "crSizeNESW", "crSizeNS", "crSizeNWSE", "crSizeWE", "crUpArrow",
           "crHourGlass", "crDrag", "crNoDrop", "crHSplit", "crVSplit",
           "crMultiDrag", "crSQLWait", "crNo", "crAppStart", "crHelp",
           "crHandPoint"]
FORM_BORDERS = ["bsNone", "bsSingle", "bsSizeable", "bsDialog", "bsToolWindow",
                "bsSizeToolWin"]
EDIT_BORDERS = ["bsNone", "bsSingle"]
WINDOW_STATES = ["wsNormal", "wsMinimized", "wsMaximized"]
SCROLL_BARS = ["ssNone", "ssHorizontal", "ssVertical", "ssBoth"]
POPUP_ALIGNMENTS = ["paLeft", "paRight", "paCenter"]
ALIGNS = ["alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient"]
FAMILIES = ["AF_INET", "AF_UNSPEC", "AF_UNIX", "AF_IPX", "AF_NETBIOS"]
PROTOCOLS = ["IPPROTO_IP", "IPPROTO_ICMP", "IPPROTO_TCP", "IPPROTO_UDP",
             "IPPROTO_RAW"]
SOCKET_TYPES = ["SOCK_STREAM", "SOCK_DGRAM", "SOCK_RAW"]

GEOMETRY = [("Left", TYPED), ("Top", TYPED), ("Width", TYPED), ("Height", TYPED)]

# One line per kind. A choice-list entry is never the last of its kind: the grid
# reads a choice list up to the separator that follows it.
KINDS = [
    ("Form", [
        ("Caption", TYPED), ("BorderStyle", CHOICES, FORM_BORDERS),
        ("Center", BOOL), ("Color", COLOR), ("Cursor", CHOICES, CURSORS),
        ("Hint", TYPED), ("IcoHandle", ICON), ("Icon(App)", ICON),
        ("Visible", BOOL), ("WindowState", CHOICES, WINDOW_STATES)] + GEOMETRY),
    ("Button", [
        ("Caption", TYPED), ("BmpHandle", BITMAP), ("Cancel", BOOL),
        ("Color", COLOR), ("Cursor", CHOICES, CURSORS), ("Default", BOOL),
        ("Enabled", BOOL), ("Font", FONT), ("FontColor", COLOR), ("Hint", TYPED),
        ("TabOrder", TYPED), ("Visible", BOOL)] + GEOMETRY),
    ("TextBox", [
        ("Text", TYPED), ("BorderStyle", CHOICES, EDIT_BORDERS), ("Color", COLOR),
        ("Enabled", BOOL), ("Font", FONT), ("FontColor", COLOR), ("Hint", TYPED),
        ("ReadOnly", BOOL), ("TabOrder", TYPED), ("Visible", BOOL)] + GEOMETRY),
    ("RichTextBox", [
        ("Text", TYPED), ("BorderStyle", CHOICES, EDIT_BORDERS), ("Color", COLOR),
        ("Enabled", BOOL), ("Font", FONT), ("FontColor", COLOR),
        ("HideScrollBars", BOOL), ("Hint", TYPED), ("ReadOnly", BOOL),
        ("ScrollBars", CHOICES, SCROLL_BARS), ("TabOrder", TYPED),
        ("Visible", BOOL), ("WordWrap", BOOL)] + GEOMETRY),
    ("Label", [
        ("Caption", TYPED), ("AutoSize", BOOL), ("Color", COLOR),
        ("Cursor", CHOICES, CURSORS), ("Enabled", BOOL), ("Font", FONT),
        ("FontColor", COLOR), ("Hint", TYPED), ("Transparent", BOOL),
        ("Visible", BOOL), ("WordWrap", BOOL)] + GEOMETRY),
    ("Image", [
        ("BmpHandle", BITMAP), ("Cursor", CHOICES, CURSORS), ("Enabled", BOOL),
        ("Hint", TYPED), ("IcoHandle", ICON), ("Stretch", BOOL),
        ("Transparent", BOOL), ("Visible", BOOL)] + GEOMETRY),
    ("CheckBox", [
        ("Caption", TYPED), ("Checked", BOOL), ("Enabled", BOOL), ("Font", FONT),
        ("FontColor", COLOR), ("Hint", TYPED), ("TabOrder", TYPED),
        ("Visible", BOOL)] + GEOMETRY),
    ("OptionButton", [
        ("Caption", TYPED), ("Checked", BOOL), ("Cursor", CHOICES, CURSORS),
        ("Enabled", BOOL), ("Font", FONT), ("FontColor", COLOR), ("Hint", TYPED),
        ("TabOrder", TYPED), ("Visible", BOOL)] + GEOMETRY),
    ("ListBox", [
        ("AddItems", ITEMS), ("BorderStyle", CHOICES, EDIT_BORDERS),
        ("Color", COLOR), ("Columns", TYPED), ("Cursor", CHOICES, CURSORS),
        ("Enabled", BOOL), ("Font", FONT), ("FontColor", COLOR), ("Hint", TYPED),
        ("MultiSelect", BOOL), ("Sorted", BOOL), ("TabOrder", TYPED),
        ("Visible", BOOL)] + GEOMETRY),
    ("ComboBox", [
        ("Text", TYPED), ("AddItems", ITEMS), ("Cursor", CHOICES, CURSORS),
        ("Enabled", BOOL), ("FontColor", COLOR), ("Hint", TYPED),
        ("Sorted", BOOL), ("TabOrder", TYPED), ("Visible", BOOL)] + GEOMETRY),
    ("HtmlViewer", [("Navigate", HTMLFILE)] + GEOMETRY),
    ("Time", [("Enabled", BOOL), ("Interval", TYPED)]),
    ("OpenDialog", [
        ("Title", TYPED), ("FileName", ANYFILE), ("Filter", TYPED),
        ("InitialDir", FOLDER)]),
    ("SaveDialog", [
        ("Title", TYPED), ("FileName", ANYFILE), ("Filter", TYPED),
        ("InitialDir", FOLDER)]),
    # A file stream has nothing to set at design time but its name.
    ("FileStream", []),
    ("WinSock", [
        ("Family", CHOICES, FAMILIES), ("Protocol", CHOICES, PROTOCOLS),
        ("Type", CHOICES, SOCKET_TYPES), ("WMessage", TYPED)]),
    # The grid fills Parent's list with the form's own objects.
    ("PopupMenu", [
        ("Alignment", CHOICES, POPUP_ALIGNMENTS), ("AutoPopup", BOOL),
        ("Parent", CHOICES, []), ("AddItems", ITEMS)]),
    ("TransparentFrame", [
        ("Align", CHOICES, ALIGNS), ("Color", COLOR), ("Cursor", CHOICES, CURSORS),
        ("Transparency", TYPED), ("TranspColor", COLOR)] + GEOMETRY),
]


def prop_entry(prop):
    name, marker = prop[0], prop[1]
    entry = enc(name) + marker
    if marker == CHOICES:
        entry += CHOICE.join(enc(c) for c in prop[2])
    return entry


def make_add004():
    lines = []
    for kind, props in KINDS:
        assert not props or props[-1][1] != CHOICES, kind
        lines.append(b"[" + enc(kind) + b"]" + OPEN
                     + LINE.join(prop_entry(p) for p in props) + CLOSE)
    return CRLF.join(lines) + CRLF


# ---------------------------------------------------------------- Add001.tq
OBJECT_TYPES = ["Form", "Button", "TextBox", "RichTextBox", "Label", "Image",
                "CheckBox", "OptionButton", "ListBox", "ComboBox", "HtmlViewer",
                "Time", "OpenDialog", "SaveDialog", "FileStream", "WinSock",
                "PopupMenu", "TransparentFrame", "Menu", "Item(Menu)",
                "Application", "Clipboard", "Font", "Screen"]

COMMON_VISUAL = ["Parent", "Left", "Top", "Width", "Height", "Visible", "Enabled",
                 "Hint", "ShowHint", "Tag", "Handle", "Cursor", "Align"]
FOCUSABLE = ["TabOrder", "TabStop", "SetFocus", "Repaint"]
MOUSE = ["OnMouseDown", "OnMouseMove", "OnMouseUp"]
KEYS = ["OnKeyDown", "OnKeyPress", "OnKeyUp"]

FORM_MEMBERS = (["Caption", "BorderStyle", "Center", "Color", "Font", "Icon",
                 "IcoHandle", "WindowState", "ClientWidth", "ClientHeight",
                 "KeyPreview", "FormStyle", "AutoScroll", "ModalResult",
                 "PopupMenu", "Show", "ShowModal", "Hide", "Close", "Repaint",
                 "OnClick", "OnClose", "OnHint", "OnPaint", "OnResize", "OnShow"]
                + COMMON_VISUAL + KEYS + MOUSE)
BUTTON_MEMBERS = (["Caption", "Cancel", "Default", "Color", "Font", "BmpHandle",
                   "Layout", "NumBMPs", "Kind", "OnClick"]
                  + COMMON_VISUAL + FOCUSABLE + KEYS + MOUSE)
EDIT_MEMBERS = (["Text", "BorderStyle", "Color", "Font", "ReadOnly", "MaxLength",
                 "PasswordChar", "SelStart", "SelLength", "SelText", "Modified",
                 "Clear", "SelectAll", "CopyToClipboard", "CutToClipboard",
                 "PasteFromClipboard", "OnChange"]
                + COMMON_VISUAL + FOCUSABLE + KEYS)
RICH_MEMBERS = (["Text", "Line", "LineCount", "AddStrings", "BorderStyle", "Color",
                 "Font", "ReadOnly", "ScrollBars", "HideScrollBars", "WordWrap",
                 "PlainText", "Alignment", "SelStart", "SelLength", "SelText",
                 "SelAttributes", "Modified", "Clear", "SelectAll",
                 "CopyToClipboard", "CutToClipboard", "PasteFromClipboard",
                 "LoadFromFile", "SaveToFile", "OnChange"]
                + COMMON_VISUAL + FOCUSABLE + KEYS + MOUSE)
LABEL_MEMBERS = (["Caption", "Alignment", "AutoSize", "Color", "Font", "Layout",
                  "Transparent", "WordWrap", "OnClick", "OnDblClick"]
                 + COMMON_VISUAL + MOUSE)
IMAGE_MEMBERS = (["BmpHandle", "IcoHandle", "Stretch", "Transparent", "Center",
                  "Picture", "OnClick", "OnDblClick"] + COMMON_VISUAL + MOUSE)
CHECK_MEMBERS = (["Caption", "Checked", "Alignment", "AllowGrayed", "State", "Color",
                  "Font", "OnClick"] + COMMON_VISUAL + FOCUSABLE)
RADIO_MEMBERS = (["Caption", "Checked", "Alignment", "Color", "Font", "OnClick"]
                 + COMMON_VISUAL + FOCUSABLE)
LIST_MEMBERS = (["AddItems", "DelItems", "InsertItem", "Clear", "Item", "ItemCount",
                 "ItemIndex", "Selected", "SelCount", "MultiSelect", "ExtendedSelect",
                 "Sorted", "Columns", "TopIndex", "ItemHeight", "BorderStyle",
                 "Color", "Font", "LoadFromFile", "SaveToFile", "OnClick",
                 "OnDblClick", "OnEnter"] + COMMON_VISUAL + FOCUSABLE)
COMBO_MEMBERS = (["AddItems", "DelItems", "InsertItem", "Clear", "Item", "ItemCount",
                  "ItemIndex", "Text", "Sorted", "Style", "DropDownCount",
                  "MaxLength", "SelStart", "SelLength", "SelText", "Color", "Font",
                  "OnChange"] + COMMON_VISUAL + FOCUSABLE)
HTML_MEMBERS = ["createObject", "Navigate", "ProgID", "Parent", "Left", "Top",
                "Width", "Height", "Visible", "Free"]
TIMER_MEMBERS = ["Enabled", "Interval", "Tag", "OnTimer"]
OPEN_MEMBERS = ["Caption", "FileName", "Filter", "FilterIndex", "InitialDir",
                "MultiSelect", "SelCount", "Execute"]
SAVE_MEMBERS = ["Caption", "FileName", "Filter", "FilterIndex", "InitialDir",
                "Execute"]
STREAM_MEMBERS = ["Open", "Close", "Read", "Write", "ReadLine", "WriteLine",
                  "ReadStr", "WriteStr", "ReadNum", "WriteNum", "Position", "Size",
                  "LineCount", "EOF", "Seek", "CopyFrom"]
SOCKET_MEMBERS = ["Parent", "Family", "Protocol", "Type", "WMessage", "Open",
                  "Connect", "Accept", "Close", "Read", "ReadLine", "Write",
                  "WriteLine", "IsServerReady", "IsClientReady", "GetHostName",
                  "GetHostIP", "Transferred"]
POPUP_MEMBERS = ["AddItems", "DelItems", "InsertItem", "Item", "ItemCount",
                 "Alignment", "AutoPopup", "Parent", "Popup", "Handle", "OnPopUp"]
FRAME_MEMBERS = ["Align", "Color", "Cursor", "TransparentColor", "Transparency",
                 "Parent", "Left", "Top", "Width", "Height", "Visible"]
MENU_MEMBERS = ["Caption", "AddItems", "DelItems", "InsertItem", "Item",
                "ItemCount", "Checked", "Enabled", "Visible", "ShortCut", "OnClick"]
ITEM_MEMBERS = ["Caption", "Checked", "RadioItem", "Enabled", "Visible", "ShortCut",
                "Tag", "OnClick"]
APPLICATION_MEMBERS = ["Title", "ExeName", "Icon", "Handle", "HintColor",
                       "HintPause", "HintHidePause", "Minimize", "Restore",
                       "ProcessMessages", "Terminate"]
CLIPBOARD_MEMBERS = ["Open", "Close", "Clear", "Text", "HasFormat"]
FONT_MEMBERS = ["Name", "Size", "Color", "Bold", "Italic", "Underline", "StrikeOut",
                "AddStyles", "DelStyles", "Charset"]
SCREEN_MEMBERS = ["Width", "Height", "MouseX", "MouseY", "Cursor", "FontCount",
                  "Fonts", "FormCount", "Form", "ActiveForm"]
TYPE_NAMES = ["QForm", "QButton", "QEdit", "QRichEdit", "QLabel", "QImage",
              "QCheckBox", "QRadioButton", "QListBox", "QComboBox", "QTimer",
              "QOpenDialog", "QSaveDialog", "QFileStream", "QMemoryStream",
              "QSocket", "QPopupMenu", "QMainMenu", "QMenuItem", "QCanvas",
              "QPanel", "QGroupBox", "QScrollBar", "QTrackBar", "QGauge",
              "QStatusBar", "QTabControl", "QListView", "QStringGrid", "QFont",
              "QStringList", "QBitmap", "QImageList", "QRegistry", "QColorDialog",
              "QFontDialog", "QOleContainer", "QGlassFrame", "Integer", "Long",
              "Short", "Word", "DWord", "Byte", "Single", "Double", "String",
              "Variant"]

# Section A: member lists. Keys are looked up lower-cased; the code window asks for
# the design array names (popupmnu, image ...) and the examiner for the type names.
MEMBER_LISTS = [
    ("as", TYPE_NAMES), ("Form", FORM_MEMBERS), ("Button", BUTTON_MEMBERS),
    ("TextBox", EDIT_MEMBERS), ("RichTextBox", RICH_MEMBERS),
    ("Label", LABEL_MEMBERS), ("Image", IMAGE_MEMBERS),
    ("CheckBox", CHECK_MEMBERS), ("OptionButton", RADIO_MEMBERS),
    ("ListBox", LIST_MEMBERS), ("ComboBox", COMBO_MEMBERS),
    ("HtmlViewer", HTML_MEMBERS), ("Time", TIMER_MEMBERS),
    ("OpenDialog", OPEN_MEMBERS), ("SaveDialog", SAVE_MEMBERS),
    ("FileStream", STREAM_MEMBERS), ("WinSock", SOCKET_MEMBERS),
    ("PopupMenu", POPUP_MEMBERS), ("PopUpMnu", POPUP_MEMBERS),
    ("TransparentFrame", FRAME_MEMBERS), ("Menu", MENU_MEMBERS),
    ("Item(Menu)", ITEM_MEMBERS), ("Application", APPLICATION_MEMBERS),
    ("Clipboard", CLIPBOARD_MEMBERS), ("Font", FONT_MEMBERS),
    ("Screen", SCREEN_MEMBERS),
]

# Section B: the events offered after "name_", per key of the completion list.
LABEL_EVENTS = ["OnClick", "OnDblClick"] + MOUSE
COMPLETION_LISTS = [
    ("Form", ["OnClick", "OnClose", "OnHint"] + KEYS + MOUSE
     + ["OnPaint", "OnResize", "OnShow"]),
    ("Menu", ["OnClick"]), ("Item(Menu)", ["OnClick"]),
    ("Button", ["OnClick"] + KEYS + MOUSE), ("TextBox", ["OnChange"] + KEYS),
    ("RichTextBox", ["OnChange"] + KEYS + MOUSE), ("Label", LABEL_EVENTS),
    ("Images", LABEL_EVENTS), ("ListBox", ["OnClick", "OnDblClick", "OnEnter"]),
    ("ComboBox", ["OnChange"]), ("OptionButton", ["OnClick"]),
    ("CheckBox", ["OnClick"]), ("Time", ["OnTimer"]), ("PopUpMnu", ["OnPopUp"]),
    # Kinds without event procedures: an empty list.
    ("HtmlViewer", []), ("OpenDialog", []), ("SaveDialog", []), ("FileStream", []),
    ("TransparentFrame", []), ("WinSock", []),
]

# Section C: help topics. Type topics are keyed by the lower-cased type name (the
# font's by "font%"); member topics by the member name, or by the special keys the
# examiner builds for members whose meaning depends on the type.
TYPE_HELP = {
    "form": "Form (QForm)\nA window of the program. Show it with Show or ShowModal, hide it with Hide or Close.\nExample: Form1.Caption = \"Main window\"",
    "button": "Button (QButton)\nA push button. Its OnClick event runs when the user presses it.\nExample: Button1.Caption = \"&Ok\"",
    "textbox": "TextBox (QEdit)\nA one-line text box. Read and write its contents with Text.\nExample: Name$ = Edit1.Text",
    "richtextbox": "RichTextBox (QRichEdit)\nA multi-line editor with formatted text; Line(i) reads one line, LineCount counts them.\nExample: RichEdit1.LoadFromFile(\"readme.rtf\")",
    "label": "Label (QLabel)\nA piece of text on a form. Set Transparent to show the form behind it.\nExample: Label1.Caption = \"Name:\"",
    "image": "Image (QImage)\nShows a bitmap (BmpHandle) or an icon (IcoHandle). Stretch fits the picture to the control.",
    "checkbox": "CheckBox (QCheckBox)\nA box that is checked or not; read it with Checked.\nExample: IF CheckBox1.Checked THEN ...",
    "optionbutton": "OptionButton (QRadioButton)\nOne of a group of choices; only one button of a parent is checked at a time.",
    "listbox": "ListBox (QListBox)\nA list of items. AddItems adds, Item(i) reads, ItemIndex is the selected item (-1 for none).\nExample: ListBox1.AddItems \"Red\", \"Green\"",
    "combobox": "ComboBox (QComboBox)\nA text box with a drop-down list of items.\nExample: ComboBox1.AddItems \"One\", \"Two\"",
    "htmlviewer": "HtmlViewer (QOleContainer)\nAn area of the form that shows a web page. createObject(\"Shell.Explorer.1\") makes the browser; Navigate(url) shows a page.",
    "time": "Time (QTimer)\nRuns its OnTimer event every Interval milliseconds while Enabled is True.",
    "opendialog": "OpenDialog (QOpenDialog)\nThe system's Open File dialog. Execute returns True when the user chose a file.\nExample: IF OpenDialog1.Execute THEN Edit1.Text = OpenDialog1.FileName",
    "savedialog": "SaveDialog (QSaveDialog)\nThe system's Save File dialog. Execute returns True when the user chose a file name.",
    "filestream": "FileStream (QFileStream)\nReads and writes a file. Open it with a mode (fmOpenRead, fmOpenWrite, fmOpenReadWrite or fmCreate), then Close it.\nExample: File.Open(\"data.txt\", fmCreate): File.WriteLine \"Hello\": File.Close",
    "winsock": "WinSock (QSocket)\nA network socket. Connect to a host and port, then Read and Write through the socket number.",
    "popupmenu": "PopupMenu (QPopupMenu)\nA menu that opens at the mouse. With AutoPopup it opens on a right click on its Parent; Popup(x, y) opens it from code.",
    "transparentframe": "TransparentFrame (QGlassFrame)\nMakes its form see-through: Transparency is a percentage (0 = opaque); TransparentColor is the colour that becomes a hole.",
    "menu": "Menu (QMenuItem)\nA menu of the form's menu bar. AddItems puts menu items in it.",
    "item(menu)": "Item(Menu) (QMenuItem)\nAn item of a menu. Its OnClick event runs when the user chooses it.",
    "application": "Application\nThe running program: its title, icon and executable name, and the message loop.",
    "clipboard": "Clipboard\nThe system clipboard. Text reads or writes its text.\nExample: Clipboard.Text = Edit1.Text",
    "font%": "Font (QFont)\nA font to hand to a control's Font property.\nExample: DIM F AS QFONT: F.Name = \"Arial\": F.Size = 10: Button1.Font = F",
    "screen": "Screen\nThe display: its size in pixels, the mouse position, the installed fonts and the open forms.",
    "as": "DIM name AS type\nDeclares a variable or an object of a RapidQ type.",
}

MEMBER_HELP = {
    "accept": "Accept(socket)\nAccepts a waiting client on a server socket and returns the new socket number.",
    "activeform": "ActiveForm\nThe form that has the focus.",
    "additems": "AddItems item1, item2, ...\nAdds items at the end of the list.",
    "addstrings": "AddStrings line1, line2, ...\nAdds lines at the end of the text.",
    "addstyles": "AddStyles(style, ...)\nAdds fsBold, fsItalic, fsUnderline or fsStrikeOut to the font.",
    "align": "Align\nWhere the control sticks inside its parent: 0 alNone, 1 alTop, 2 alBottom, 3 alLeft, 4 alRight, 5 alClient.",
    "alignment": "Alignment\nHow the text lines up: 0 taLeftJustify, 1 taRightJustify, 2 taCenter.",
    "alignmentpop": "Alignment\nWhere the popup menu opens against the mouse: 0 paLeft, 1 paRight, 2 paCenter.",
    "allowgrayed": "AllowGrayed\nTrue lets the check box take a third, greyed state.",
    "autopopup": "AutoPopup\nTrue opens the popup menu by itself on a right click on its parent.",
    "autoscroll": "AutoScroll\nTrue shows scroll bars when controls lie outside the form.",
    "autosize": "AutoSize\nTrue makes the control as big as its text.",
    "bmphandle": "BmpHandle\nThe bitmap shown, usually a $RESOURCE name.\nExample: Image1.BmpHandle = MyBitmap",
    "bold": "Bold\nTrue for a bold font.",
    "borderstyle": "BorderStyle\nThe border: for a form 0 bsNone, 1 bsSingle, 2 bsSizeable, 3 bsDialog, 4 bsToolWindow, 5 bsSizeToolWin; for a control 0 bsNone, 1 bsSingle.",
    "cancel": "Cancel\nTrue makes the button respond to the Esc key.",
    "caption": "Caption\nThe text that the object shows.",
    "center": "Center\nPlaces the form (or the picture) in the middle.",
    "charset": "Charset\nThe character set of the font.",
    "checked": "Checked\nTrue when the box, button or menu item is checked.",
    "clear": "Clear\nRemoves all items or all text.",
    "clearclip": "Clear\nEmpties the clipboard.",
    "clientheight": "ClientHeight\nThe height of the form's inside, without border and caption.",
    "clientwidth": "ClientWidth\nThe width of the form's inside, without border.",
    "close": "Close\nCloses the form; its OnClose event may keep it open.",
    "closeclip": "Close\nCloses the clipboard after Open.",
    "closefile": "Close\nCloses the file of the stream.",
    "color": "Color\nThe background colour, as a number &HBBGGRR.\nExample: Form1.Color = &HFFFFFF",
    "colorfont": "Color\nThe colour of the font's text.",
    "columns": "Columns\nThe number of columns of the list; 0 for one column that scrolls up and down.",
    "copyfrom": "CopyFrom(stream, count)\nCopies count bytes from another stream.",
    "copytoclipboard": "CopyToClipboard\nCopies the selected text to the clipboard.",
    "createobject": "createObject(progID)\nCreates the object that the container shows.\nExample: Html1.createObject(\"Shell.Explorer.1\")",
    "cursor": "Cursor\nThe mouse pointer over the object: 0 crDefault, -1 crNone, -2 crArrow, -3 crCross, -4 crIBeam, -11 crHourGlass, -21 crHandPoint ...",
    "cuttoclipboard": "CutToClipboard\nMoves the selected text to the clipboard.",
    "default": "Default\nTrue makes the button respond to the Enter key.",
    "delitems": "DelItems index, ...\nRemoves the items at these positions (0 is the first).",
    "delstyles": "DelStyles(style, ...)\nRemoves styles from the font.",
    "dropdowncount": "DropDownCount\nHow many items the drop-down list shows at once.",
    "enabled": "Enabled\nFalse makes the object ignore the user (or stops a timer).",
    "eof": "EOF\nTrue when the stream's position is at its end.",
    "exename": "ExeName\nThe full path of the running program.",
    "execute": "Execute\nShows the dialog; True when the user pressed Ok.",
    "extendedselect": "ExtendedSelect\nTrue lets Shift and Ctrl select ranges of items.",
    "filename": "FileName\nThe file chosen in the dialog, or the name it proposes.",
    "filter": "Filter\nThe file types offered: pairs of description and pattern joined by |.\nExample: \"Text files|*.txt|All files|*.*\"",
    "filterindex": "FilterIndex\nThe file type chosen (1 for the first).",
    "font": "Font\nThe font of the text; assign a QFONT object.",
    "fontcount": "FontCount\nThe number of fonts installed.",
    "fonts": "Fonts(i)\nThe name of installed font i.",
    "form": "Form(i)\nOpen form number i of the program.",
    "formcount": "FormCount\nThe number of forms of the program.",
    "formstyle": "FormStyle\n0 fsNormal, 3 fsStayOnTop ...",
    "free": "Free\nReleases the object.",
    "handle": "Handle\nThe window handle, for API calls.",
    "hasformat": "HasFormat(format)\nTrue when the clipboard holds data of that format.",
    "height": "Height\nThe height in pixels.",
    "hide": "Hide\nHides the form.",
    "hidescrollbars": "HideScrollBars\nTrue hides the scroll bars while they are not needed.",
    "hint": "Hint\nThe tip text shown while the mouse rests on the object (with ShowHint).",
    "hintcolor": "HintColor\nThe background colour of the tips.",
    "hinthidepause": "HintHidePause\nMilliseconds a tip stays visible.",
    "hintpause": "HintPause\nMilliseconds before a tip shows.",
    "icohandle": "IcoHandle\nThe icon shown, usually a $RESOURCE name.",
    "icon": "Icon\nThe icon file of the form or program.",
    "initialdir": "InitialDir\nThe folder that the dialog opens in.",
    "insertitem": "InsertItem index, text\nPuts an item at a position.",
    "interval": "Interval\nMilliseconds between two OnTimer events.",
    "isclientready": "IsClientReady(socket)\nTrue when data waits on the socket.",
    "isserverready": "IsServerReady(socket)\nTrue when a client waits to be accepted.",
    "italic": "Italic\nTrue for an italic font.",
    "item": "Item(i)\nThe text of item i (0 is the first).",
    "itemcount": "ItemCount\nThe number of items.",
    "itemheight": "ItemHeight\nThe height of one item in pixels.",
    "itemindex": "ItemIndex\nThe selected item (0 is the first, -1 for none).",
    "keypreview": "KeyPreview\nTrue sends keys to the form's key events before the control's.",
    "kind": "Kind\nA standard button look: bkOk, bkCancel, bkHelp ...",
    "layout": "Layout\nWhere the picture stands against the caption.",
    "left": "Left\nThe distance from the parent's left edge in pixels.",
    "line": "Line(i)\nLine i of the text (0 is the first).",
    "linecount": "LineCount\nThe number of lines.",
    "linerich": "Line(i)\nLine i of the rich text (0 is the first). LineCount counts the lines.",
    "loadfromfile": "LoadFromFile(file)\nReads the contents from a file.",
    "maxlength": "MaxLength\nThe most characters the user may type; 0 for no limit.",
    "minimize": "Minimize\nMinimizes the program to the taskbar.",
    "modalresult": "ModalResult\nSetting it closes a form shown with ShowModal, which returns the value.",
    "modified": "Modified\nTrue once the user changed the text.",
    "mousex": "MouseX\nThe mouse pointer's horizontal screen position.",
    "mousey": "MouseY\nThe mouse pointer's vertical screen position.",
    "multiselect": "MultiSelect\nTrue lets the user select several items.",
    "name": "Name\nThe name of the font.\nExample: Font.Name = \"Courier New\"",
    "navigate": "Navigate(url)\nShows a page; a text that begins with about: is shown as HTML.",
    "numbmps": "NumBMPs\nHow many pictures the button's bitmap holds side by side.",
    "onchange": "OnChange\nRuns after the text or the selection changed.",
    "onclick": "OnClick\nRuns when the user clicks the object.",
    "onclose": "OnClose (Action As Integer)\nRuns when the form is about to close; set Action to 0 to keep it open.",
    "ondblclick": "OnDblClick\nRuns on a double click.",
    "onenter": "OnEnter\nRuns when the object gets the focus.",
    "onhint": "OnHint (Hint As String)\nRuns when a tip is about to show.",
    "onkeydown": "OnKeyDown (Key As Word, Shift As Integer)\nRuns when a key goes down.",
    "onkeypress": "OnKeyPress (Key As Byte)\nRuns when a character is typed.",
    "onkeyup": "OnKeyUp (Key As Word, Shift As Integer)\nRuns when a key goes up.",
    "onmousedown": "OnMouseDown (Btn As Integer, X As Integer, Y As Integer, Shift As Integer)\nRuns when a mouse button goes down.",
    "onmousemove": "OnMouseMove (X As Integer, Y As Integer, Shift As Integer)\nRuns when the mouse moves over the object.",
    "onmouseup": "OnMouseUp (Btn As Integer, X As Integer, Y As Integer, Shift As Integer)\nRuns when a mouse button goes up.",
    "onpaint": "OnPaint\nRuns when the form must be drawn again.",
    "onpopup": "OnPopUp\nRuns just before the popup menu opens.",
    "onresize": "OnResize\nRuns after the form changed its size.",
    "onshow": "OnShow\nRuns when the form is shown.",
    "ontimer": "OnTimer\nRuns every Interval milliseconds.",
    "open": "Open\nOpens the object.",
    "openclip": "Open\nOpens the clipboard for several operations; Close it afterwards.",
    "openfile": "Open(file, mode)\nOpens a file: fmOpenRead (0) to read, fmOpenWrite (1) to write, fmOpenReadWrite (2) to do both, fmCreate (65535) to make a new file.\nExample: File.Open(\"data.txt\", fmOpenRead)",
    "parent": "Parent\nThe form or control that holds the object.",
    "passwordchar": "PasswordChar\nThe character shown in place of each typed character.",
    "pastefromclipboard": "PasteFromClipboard\nPuts the clipboard's text at the caret.",
    "picture": "Picture\nThe picture file shown.",
    "plaintext": "PlainText\nTrue reads and writes files as plain text, not RTF.",
    "popup": "Popup(x, y)\nOpens the popup menu at a screen position.",
    "popupmenu": "PopupMenu\nThe popup menu that a right click on the form opens.",
    "position": "Position\nThe current byte position in the stream.",
    "processmessages": "ProcessMessages\nLets the program handle waiting messages (as DOEVENTS).",
    "progid": "ProgID\nThe name of the object that createObject made.",
    "radioitem": "RadioItem\nTrue makes the item one of a group of which one is checked.",
    "read": "Read(variable)\nReads binary data from the stream into a variable.",
    "readline": "ReadLine\nReads one line of text.",
    "readnum": "ReadNum(type)\nReads a number of the given size.",
    "readonly": "ReadOnly\nTrue lets the user read but not change the text.",
    "readstr": "ReadStr(n)\nReads n bytes as a string.",
    "repaint": "Repaint\nDraws the object again at once.",
    "restore": "Restore\nBrings a minimized program back.",
    "savetofile": "SaveToFile(file)\nWrites the contents to a file.",
    "scrollbars": "ScrollBars\n0 ssNone, 1 ssHorizontal, 2 ssVertical, 3 ssBoth.",
    "seek": "Seek(offset, origin)\nMoves the position in the stream.",
    "selattributes": "SelAttributes\nThe font of the selected text.",
    "selcount": "SelCount\nThe number of selected items or files.",
    "selectall": "SelectAll\nSelects all the text.",
    "selected": "Selected(i)\nTrue when item i is selected.",
    "sellength": "SelLength\nThe number of selected characters.",
    "selstart": "SelStart\nThe position of the caret or of the selection's start.",
    "seltext": "SelText\nThe selected text; setting it replaces the selection.",
    "setfocus": "SetFocus\nGives the object the keyboard focus.",
    "shortcut": "ShortCut\nThe key that chooses the item, such as \"Ctrl+S\".",
    "show": "Show\nShows the form and goes on.",
    "showhint": "ShowHint\nTrue shows the Hint tip.",
    "showmodal": "ShowModal\nShows the form and waits until it closes; returns its ModalResult.",
    "size": "Size\nThe size of the font in points.",
    "sizefile": "Size\nThe length of the stream in bytes.",
    "sorted": "Sorted\nTrue keeps the items in alphabetical order.",
    "state": "State\n0 unchecked, 1 checked, 2 greyed.",
    "stretch": "Stretch\nTrue fits the picture to the control's size.",
    "strikeout": "StrikeOut\nTrue draws a line through the text.",
    "style": "Style\nThe drop-down style: 0 csDropDown, 1 csSimple, 2 csDropDownList ...",
    "taborder": "TabOrder\nThe position of the control in the Tab key's order.",
    "tabstop": "TabStop\nTrue lets the Tab key stop at the control.",
    "tag": "Tag\nA number of your own kept with the object.",
    "terminate": "Terminate\nEnds the program.",
    "text": "Text\nThe text of the control.",
    "textclip": "Text\nThe text on the clipboard; setting it puts text there.",
    "title": "Title\nThe program's name on the taskbar.",
    "top": "Top\nThe distance from the parent's top edge in pixels.",
    "topindex": "TopIndex\nThe item shown at the top of the list.",
    "transparency": "Transparency\nHow see-through the form is, in percent (0 = opaque).",
    "transparent": "Transparent\nTrue lets the parent show through the control's background.",
    "transparentcolor": "TransparentColor\nThe colour that becomes a hole in the form.",
    "underline": "Underline\nTrue underlines the text.",
    "visible": "Visible\nFalse hides the object.",
    "width": "Width\nThe width in pixels.",
    "windowstate": "WindowState\n0 wsNormal, 1 wsMinimized, 2 wsMaximized.",
    "wordwrap": "WordWrap\nTrue breaks long lines at the control's edge.",
    "write": "Write(variable)\nWrites binary data to the stream.",
    "writeline": "WriteLine text\nWrites a line of text.",
    "writenum": "WriteNum(number, type)\nWrites a number of the given size.",
    "writestr": "WriteStr(text, n)\nWrites n bytes of a string.",
}

SOCKET_HELP = {
    "parent": "Parent\nThe form that receives the socket's messages.",
    "family": "Family\nThe address family, AF_INET for the Internet.",
    "protocol": "Protocol\nThe protocol: IPPROTO_IP, IPPROTO_TCP, IPPROTO_UDP ...",
    "type": "Type\nSOCK_STREAM for a connection (TCP), SOCK_DGRAM for datagrams (UDP).",
    "wmessage": "WMessage\nThe window message number on which the socket reports.",
    "open": "Open(port)\nOpens a server socket on a port and returns its number.",
    "connect": "Connect(host, port)\nConnects to a host and returns the socket number, or a negative number.\nExample: s = Sock.Connect(\"localhost\", 80)",
    "accept": "Accept(server)\nAccepts a waiting client and returns its socket number.",
    "close": "Close(socket)\nCloses a socket.",
    "read": "Read(socket, count)\nReads up to count bytes.",
    "readline": "ReadLine(socket)\nReads one line.",
    "write": "Write(socket, text, count)\nSends count bytes of a text.",
    "writeline": "WriteLine(socket, text)\nSends a line.",
    "isserverready": "IsServerReady(server)\nTrue when a client waits to be accepted.",
    "isclientready": "IsClientReady(socket)\nTrue when data waits to be read.",
    "gethostname": "GetHostName\nThe name of this computer.",
    "gethostip": "GetHostIP(name)\nThe address of a host.",
    "transferred": "Transferred\nThe bytes moved by the last Read or Write.",
}


def bracket_line(name, text_bytes):
    return b"[" + enc(name) + b"]" + OPEN + text_bytes + CLOSE


def brace_line(name, text_bytes):
    return b"{" + enc(name) + NAME_END + OPEN + text_bytes + CLOSE


SPECIAL_TOPICS = {  # (type, member) -> the key the objects examiner reads
    ("popupmenu", "alignment"): "alignmentpop", ("clipboard", "close"): "closeclip",
    ("filestream", "close"): "closefile", ("clipboard", "clear"): "clearclip",
    ("clipboard", "open"): "openclip", ("filestream", "open"): "openfile",
    ("filestream", "size"): "sizefile", ("font", "color"): "colorfont",
    ("richtextbox", "line"): "linerich", ("clipboard", "text"): "textclip",
}


def check_examiner_topics(topics):
    """Every type of line 1 and every member it lists has its help topic."""
    lists = {k.lower(): v for k, v in MEMBER_LISTS}
    for t in (name.lower() for name in OBJECT_TYPES):
        assert (t + "%" if t == "font" else t) in topics, t
        for m in (member.lower() for member in lists[t]):
            key = m + "winsock" if t == "winsock" else SPECIAL_TOPICS.get((t, m), m)
            assert key in topics, (t, m, key)


def make_add001():
    lines = [enc("/".join(OBJECT_TYPES))]
    for key, members in MEMBER_LISTS:
        lines.append(bracket_line(key, LINE.join(enc(m) for m in members)))
    lines.append(b"**etq**")
    for key, events in COMPLETION_LISTS:
        lines.append(brace_line(key, LINE.join(enc(e) for e in events)))
    lines.append(b"**tq**")
    topics = dict(TYPE_HELP)
    topics.update({k: v for k, v in MEMBER_HELP.items() if v})
    topics.update({m + "winsock": v for m, v in SOCKET_HELP.items()})
    check_examiner_topics(topics)
    for key in sorted(topics):
        lines.append(brace_line(key, help_text(topics[key])))
    return CRLF.join(lines) + CRLF


# ---------------------------------------------------------------- Add002.tq
# (name, syntax, description, tab) with tab "TQ" for the "TQ Functions" list and
# "+" for the "+ Functions" list.
FUNCTIONS = [
    # Strings
    ("ASC", "ASC(text)", "The character code of the first character of text.\nExample: n = ASC(\"A\")   ' 65", "TQ"),
    ("CHR$", "CHR$(code)", "The character with the given code.\nExample: CR$ = CHR$(13)", "TQ"),
    ("CONVBASE$", "CONVBASE$(number$, fromBase, toBase)", "Converts a number written in one base to another base.\nExample: CONVBASE$(\"FF\", 16, 2)", "+"),
    ("DELETE$", "DELETE$(text, start, count)", "text without count characters from position start.", "TQ"),
    ("FIELD$", "FIELD$(text, separator, n)", "The n-th field of text, fields split at separator.\nExample: FIELD$(\"a,b,c\", \",\", 2)   ' b", "TQ"),
    ("HEX$", "HEX$(number)", "The number written in hexadecimal.", "TQ"),
    ("BIN$", "BIN$(number)", "The number written in binary.", "TQ"),
    ("INSERT$", "INSERT$(text, insertion, position)", "text with insertion put in at position.", "TQ"),
    ("INSTR", "INSTR([start,] text, search)", "The position of search in text (1 is the first character), 0 when it is not there.\nExample: p = INSTR(\"Hello\", \"l\")   ' 3", "TQ"),
    ("RINSTR", "RINSTR(text, search)", "The position of the last occurrence of search in text, 0 when it is not there.", "TQ"),
    ("LCASE$", "LCASE$(text)", "text in small letters.", "TQ"),
    ("UCASE$", "UCASE$(text)", "text in capitals.", "TQ"),
    ("LEFT$", "LEFT$(text, n)", "The first n characters of text.\nExample: LEFT$(\"RapidQ\", 5)   ' Rapid", "TQ"),
    ("RIGHT$", "RIGHT$(text, n)", "The last n characters of text.", "TQ"),
    ("MID$", "MID$(text, start [, n])", "n characters of text from position start (all the rest without n).\nExample: MID$(\"RapidQ\", 2, 3)   ' api", "TQ"),
    ("LEN", "LEN(text)", "The number of characters of text.", "TQ"),
    ("LTRIM$", "LTRIM$(text)", "text without its leading blanks.", "TQ"),
    ("RTRIM$", "RTRIM$(text)", "text without its trailing blanks.", "TQ"),
    ("TRIM$", "TRIM$(text)", "text without leading and trailing blanks.", "TQ"),
    ("REPLACE$", "REPLACE$(text, new, position)", "text with the characters from position overwritten by new.", "TQ"),
    ("REPLACESUBSTR$", "REPLACESUBSTR$(text, old, new)", "text with every old replaced by new.\nExample: REPLACESUBSTR$(\"a-b-c\", \"-\", \"+\")", "TQ"),
    ("REVERSE$", "REVERSE$(text)", "text backwards.", "TQ"),
    ("SPACE$", "SPACE$(n)", "A text of n blanks.", "TQ"),
    ("STRING$", "STRING$(n, character)", "A text of n times the character.", "TQ"),
    ("STR$", "STR$(number)", "The number as text.\nExample: Label1.Caption = STR$(Total)", "TQ"),
    ("VAL", "VAL(text)", "The number at the start of text, 0 when there is none.", "TQ"),
    ("TALLY", "TALLY(text, search)", "How many times search occurs in text.", "TQ"),
    ("FORMAT$", "FORMAT$(format, value, ...)", "The values written into a format text (%d, %s, %f ...).\nExample: FORMAT$(\"%d files\", n)", "TQ"),
    ("STRF$", "STRF$(number, format, precision, digits)", "The number as text in a chosen format (ffGeneral, ffFixed ...).", "+"),
    # Numbers
    ("ABS", "ABS(number)", "The number without its sign.", "TQ"),
    ("ACOS", "ACOS(x)", "The arc cosine of x, in radians.", "+"),
    ("ASIN", "ASIN(x)", "The arc sine of x, in radians.", "+"),
    ("ATN", "ATN(x)", "The arc tangent of x, in radians.", "TQ"),
    ("CEIL", "CEIL(x)", "The smallest whole number not below x.", "TQ"),
    ("COS", "COS(angle)", "The cosine of an angle in radians.", "TQ"),
    ("EXP", "EXP(x)", "e raised to the power x.", "TQ"),
    ("FIX", "FIX(x)", "x without its decimals.", "TQ"),
    ("FLOOR", "FLOOR(x)", "The largest whole number not above x.", "TQ"),
    ("FRAC", "FRAC(x)", "The decimals of x.", "TQ"),
    ("INT", "INT(x)", "The whole number at or below x.", "TQ"),
    ("LOG", "LOG(x)", "The natural logarithm of x.", "TQ"),
    ("RND", "RND[(n)]", "A random number: between 0 and 1, or from 0 to n - 1 with n.\nExample: Die = RND(6) + 1", "TQ"),
    ("RANDOMIZE", "RANDOMIZE [seed]", "Starts the random numbers anew (from the clock without seed).", "TQ"),
    ("ROUND", "ROUND(x)", "x rounded to the nearest whole number.", "TQ"),
    ("SGN", "SGN(x)", "-1, 0 or 1 for a negative, zero or positive x.", "TQ"),
    ("SIN", "SIN(angle)", "The sine of an angle in radians.", "TQ"),
    ("SQR", "SQR(x)", "The square root of x.", "TQ"),
    ("TAN", "TAN(angle)", "The tangent of an angle in radians.", "TQ"),
    # Dates and time
    ("DATE$", "DATE$", "Today's date as MM-DD-YYYY.", "TQ"),
    ("TIME$", "TIME$", "The time of day as HH:MM:SS.", "TQ"),
    ("TIMER", "TIMER", "Seconds since midnight.", "TQ"),
    ("SLEEP", "SLEEP seconds", "Waits the given number of seconds (decimals allowed).", "TQ"),
    # Files and folders
    ("CHDIR", "CHDIR folder", "Makes folder the current folder.", "TQ"),
    ("CURDIR$", "CURDIR$", "The current folder.", "TQ"),
    ("DIR$", "DIR$(pattern, attributes) / DIR$", "The first file that matches the pattern; DIR$ alone gives the next one, an empty text when no more match.\nExample: F$ = DIR$(\"*.txt\", 0)", "TQ"),
    ("FILEEXISTS", "FILEEXISTS(file)", "True when the file exists.\nExample: IF FILEEXISTS(\"setup.ini\") THEN ...", "TQ"),
    ("KILL", "KILL file", "Deletes a file.", "TQ"),
    ("MKDIR", "MKDIR folder", "Creates a folder.", "TQ"),
    ("RMDIR", "RMDIR folder", "Removes an empty folder.", "TQ"),
    ("RENAME", "RENAME old, new", "Renames a file.", "TQ"),
    ("COMMAND$", "COMMAND$(n)", "The n-th argument of the program's command line; COMMAND$(0) is the program.", "TQ"),
    ("COMMANDCOUNT", "COMMANDCOUNT", "The number of arguments on the command line.", "TQ"),
    ("ENVIRON$", "ENVIRON$(name)", "The value of an environment variable.", "TQ"),
    ("ENVIRON", "ENVIRON \"name=value\"", "Sets an environment variable.", "+"),
    ("SHELL", "SHELL command [, show]", "Starts another program.\nExample: SHELL \"notepad.exe readme.txt\"", "TQ"),
    ("RUN", "RUN command", "Starts another program and ends this one.", "+"),
    # Conversion
    ("CVI", "CVI(text)", "The integer held in a 2-byte text.", "+"),
    ("CVL", "CVL(text)", "The long integer held in a 4-byte text.", "+"),
    ("CVS", "CVS(text)", "The single held in a 4-byte text.", "+"),
    ("CVD", "CVD(text)", "The double held in an 8-byte text.", "+"),
    ("MKI$", "MKI$(integer)", "A 2-byte text holding the integer.", "+"),
    ("MKL$", "MKL$(long)", "A 4-byte text holding the long integer.", "+"),
    ("MKS$", "MKS$(single)", "A 4-byte text holding the single.", "+"),
    ("MKD$", "MKD$(double)", "An 8-byte text holding the double.", "+"),
    ("RGB", "RGB(red, green, blue)", "A colour number from its three parts (0 to 255).\nExample: Form1.Color = RGB(255, 255, 0)", "TQ"),
    ("VARTYPE", "VARTYPE(variant)", "The kind of value a variant holds.", "+"),
    # Messages and the user interface
    ("SHOWMESSAGE", "SHOWMESSAGE text", "Shows text in a message box with an Ok button.\nExample: SHOWMESSAGE \"Saved\"", "TQ"),
    ("MESSAGEBOX", "MESSAGEBOX(text, title, flags)", "Shows a message box and returns the button pressed.\nExample: IF MESSAGEBOX(\"Quit?\", \"Tarvelle\", 4) = 6 THEN Form1.Close", "TQ"),
    ("MESSAGEDLG", "MESSAGEDLG(text, type, buttons, help)", "Shows a message dialog (mtWarning, mtError, mtInformation, mtConfirmation) and returns the button pressed.", "TQ"),
    ("INPUTBOX", "INPUTBOX(title, prompt, default)", "Asks the user for a text.\nExample: Name$ = INPUTBOX(\"Name\", \"Your name:\", \"\")", "TQ"),
    ("DOEVENTS", "DOEVENTS", "Lets the program handle waiting messages, so the window stays responsive in a long loop.", "TQ"),
    ("PLAYWAV", "PLAYWAV file, mode", "Plays a WAV file (SND_ASYNC to go on at once).", "+"),
    ("CREATE", "CREATE name AS type ... END CREATE", "Declares an object and sets its properties in one block.\nExample: CREATE Btn AS QBUTTON\n  Caption = \"Ok\"\nEND CREATE", "TQ"),
    ("END", "END", "Ends the program.", "TQ"),
    # Memory and the system
    ("CALLFUNC", "CALLFUNC(address, arguments ...)", "Calls a function at an address.", "+"),
    ("CODEPTR", "CODEPTR(sub)", "The address of a procedure.", "+"),
    ("VARPTR", "VARPTR(variable)", "The address of a variable.", "+"),
    ("VARPTR$", "VARPTR$(address)", "The text held at an address, up to its null character.", "+"),
    ("MEMCMP", "MEMCMP(address1, address2, count)", "True when two memory blocks are equal.", "+"),
    ("MEMCPY", "MEMCPY destination, source, count", "Copies count bytes in memory.", "+"),
    ("MEMSET", "MEMSET address, byte, count", "Fills count bytes of memory.", "+"),
    ("PEEK", "PEEK(address)", "The byte at an address.", "+"),
    ("POKE", "POKE address, byte", "Writes a byte at an address.", "+"),
    ("SENDMESSAGE", "SENDMESSAGE(handle, message, wParam, lParam)", "Sends a window message and returns its answer.", "+"),
    ("SIZEOF", "SIZEOF(variable or type)", "The size in bytes.", "+"),
    ("UBOUND", "UBOUND(array [, dimension])", "The highest index of an array.", "TQ"),
    ("LBOUND", "LBOUND(array [, dimension])", "The lowest index of an array.", "TQ"),
    ("SWAP", "SWAP a, b", "Exchanges the values of two variables.", "TQ"),
    ("INC", "INC variable [, n]", "Adds 1 (or n) to a variable.", "TQ"),
    ("DEC", "DEC variable [, n]", "Subtracts 1 (or n) from a variable.", "TQ"),
    ("SHL", "a SHL n", "a shifted left by n bits.", "+"),
    ("SHR", "a SHR n", "a shifted right by n bits.", "+"),
    ("DEFINT", "DEFINT name [= value], ...", "Declares integer variables.", "TQ"),
    ("DEFSTR", "DEFSTR name [= value], ...", "Declares string variables.", "TQ"),
    ("DEFDBL", "DEFDBL name [= value], ...", "Declares double variables.", "TQ"),
    ("DEFSNG", "DEFSNG name [= value], ...", "Declares single variables.", "+"),
    ("DEFLNG", "DEFLNG name [= value], ...", "Declares long variables.", "+"),
    ("DEFBYTE", "DEFBYTE name [= value], ...", "Declares byte variables.", "+"),
    ("DEFWORD", "DEFWORD name [= value], ...", "Declares word variables.", "+"),
    ("DEFDWORD", "DEFDWORD name [= value], ...", "Declares dword variables.", "+"),
    ("DEFSHORT", "DEFSHORT name [= value], ...", "Declares short variables.", "+"),
]


def make_add002():
    tq = "*".join(["TQ"] + [n for n, _, _, tab in FUNCTIONS if tab == "TQ"])
    plus = "*".join(["+"] + [n for n, _, _, tab in FUNCTIONS if tab == "+"])
    assert "," not in tq + plus and '"' not in tq + plus
    lines = [enc('"Tarvelle functions","' + tq + '"'), enc('"' + plus + '"')]
    for name, syntax, text, _ in FUNCTIONS:
        lines.append(bracket_line(name, help_text(syntax + "\n" + text)))
    return CRLF.join(lines) + CRLF


# ---------------------------------------------------------------- Add003.tq
KEYWORDS = [
    "AND", "AS", "BYREF", "BYVAL", "CASE", "CONST", "CONSTRUCTOR", "CREATE",
    "DECLARE", "DIM", "DO", "ELSE", "ELSEIF", "END", "EVENT", "EXIT", "EXTENDS",
    "FOR", "FUNCTION", "FUNCTIONI", "GOSUB", "GOTO", "IF", "IN", "IS", "LIB",
    "ALIAS", "LOOP", "MOD", "NEXT", "NOT", "OR", "XOR", "PRIVATE", "PUBLIC",
    "PROPERTY", "REDIM", "RESULT", "RETURN", "SELECT", "SET", "STEP", "SUB",
    "SUBI", "THEN", "TO", "TYPE", "UNTIL", "WEND", "WHILE", "WITH", "BIND",
    "INTEGER", "LONG", "SHORT", "WORD", "DWORD", "BYTE", "SINGLE", "DOUBLE",
    "STRING", "VARIANT", "TRUE", "FALSE", "SHL", "SHR", "INV",
    "DEFINT", "DEFSNG", "DEFDBL", "DEFSTR", "DEFBYTE", "DEFWORD", "DEFDWORD",
    "DEFLNG", "DEFSHORT",
    "PRINT", "INPUT", "LET", "CLS", "DATA", "READ", "RESTORE", "ON", "REM",
    "$INCLUDE", "$RESOURCE", "$APPTYPE", "$TYPECHECK", "$OPTIMIZE",
    "$ESCAPECHARS", "$OPTION", "$DEFINE", "$UNDEF", "$IFDEF", "$IFNDEF",
    "$ELSE", "$ENDIF", "$MACRO",
    "QFORM", "QBUTTON", "QEDIT", "QRICHEDIT", "QLABEL", "QIMAGE", "QCHECKBOX",
    "QRADIOBUTTON", "QLISTBOX", "QCOMBOBOX", "QTIMER", "QOPENDIALOG",
    "QSAVEDIALOG", "QFILESTREAM", "QMEMORYSTREAM", "QSOCKET", "QPOPUPMENU",
    "QMAINMENU", "QMENUITEM", "QCANVAS", "QPANEL", "QGROUPBOX", "QFONT",
    "QSTRINGLIST", "QBITMAP", "QCOOLBTN", "QOVALBTN", "QGAUGE", "QSCROLLBAR",
    "QTRACKBAR", "QSTATUSBAR", "QTABCONTROL", "QLISTVIEW", "QTREEVIEW",
    "QSTRINGGRID", "QFONTDIALOG", "QCOLORDIALOG", "QFILELISTBOX", "QDIRTREE",
    "QIMAGELIST", "QREGISTRY", "QSPLITTER", "QHEADER",
    # Declared by the include library that generated programs use.
    "QOLECONTAINER", "QGLASSFRAME",
]


def make_add003():
    line = "/".join(KEYWORDS)
    assert "," not in line and '"' not in line
    # One line without a line end: only the file's last field counts.
    return enc(line)


# ---------------------------------------------------------------- IconApp.ico
# The RapidQ compiler puts the program's icon in place of the one in its stub, which is a
# single 32 x 32, 16-colour image: the icon file must be exactly that, 766 bytes long.
ICON_SIZE = 32
# The standard 16-colour palette, blue, green, red.
ICON_PALETTE = [
    (0, 0, 0), (0, 0, 128), (0, 128, 0), (0, 128, 128), (128, 0, 0), (128, 0, 128), (128, 128, 0),
    (192, 192, 192), (128, 128, 128), (0, 0, 255), (0, 255, 0), (0, 255, 255), (255, 0, 0),
    (255, 0, 255), (255, 255, 0), (255, 255, 255),
]
NAVY, BLUE, WHITE = 4, 12, 15


def icon_pixels():
    """Palette indexes, top row first, None where transparent: a blue rounded tile, darker
    in its lower part, with a white T."""
    size = ICON_SIZE
    r = size // 6
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            # Rounded corners: outside the tile is transparent.
            cx = min(max(x, r), size - 1 - r)
            cy = min(max(y, r), size - 1 - r)
            if (x - cx) ** 2 + (y - cy) ** 2 > r * r:
                row.append(None)
                continue
            bar_top = size * 5 // 24 <= y < size * 9 // 24 and size // 5 <= x < size - size // 5
            stem = size * 9 // 24 <= y < size * 20 // 24 and size * 10 // 24 <= x < size * 14 // 24
            if bar_top or stem:
                row.append(WHITE)
            else:
                row.append(BLUE if y < size * 2 // 3 else NAVY)
        rows.append(row)
    return rows


def make_icon():
    size = ICON_SIZE
    rows = icon_pixels()
    xor_rows = []
    mask_rows = []
    for row in rows:
        indexes = [0 if p is None else p for p in row]
        xor_rows.append(bytes((indexes[x] << 4) | indexes[x + 1] for x in range(0, size, 2)))
        bits = bytearray(size // 8)
        for x, p in enumerate(row):
            if p is None:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask_rows.append(bytes(bits))
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for (b, g, r) in ICON_PALETTE)
    image = (struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 4, 0, 0, 0, 0, 16, 0) + palette
             + b"".join(reversed(xor_rows)) + b"".join(reversed(mask_rows)))
    out = struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", size, size, 16, 0, 1, 4, len(image), 22)
    out += image
    assert len(out) == 766, len(out)
    return out


# ---------------------------------------------------------------- Tarvelle1.lib
LIBRARY = r"""' Tarvelle1.lib - the library that every program made with Tarvelle includes.
' It holds the objects the designer offers that RapidQ itself does not have:
'   QOleContainer  the HtmlViewer: a panel that hosts an ActiveX object (a browser)
'   QGlassFrame    the TransparentFrame: makes its form see-through
' and the socket constants the WinSock lines use.

$IFNDEF TARVELLE1_LIB
$DEFINE TARVELLE1_LIB

CONST AF_UNSPEC = 0
CONST AF_UNIX = 1
CONST AF_INET = 2
CONST AF_IPX = 6
CONST AF_NETBIOS = 17
CONST SOCK_STREAM = 1
CONST SOCK_DGRAM = 2
CONST SOCK_RAW = 3
CONST IPPROTO_IP = 0
CONST IPPROTO_ICMP = 1
CONST IPPROTO_TCP = 6
CONST IPPROTO_UDP = 17
CONST IPPROTO_RAW = 255

DECLARE FUNCTION Trv_AtlAxWinInit LIB "atl.dll" ALIAS "AtlAxWinInit" () AS LONG
DECLARE FUNCTION Trv_CreateWindowEx LIB "user32" ALIAS "CreateWindowExA" (ExStyle AS LONG, ClassName AS STRING, WindowName AS STRING, Style AS LONG, X AS LONG, Y AS LONG, W AS LONG, H AS LONG, hParent AS LONG, hMenu AS LONG, hInstance AS LONG, Param AS LONG) AS LONG
DECLARE FUNCTION Trv_DestroyWindow LIB "user32" ALIAS "DestroyWindow" (hWnd AS LONG) AS LONG
DECLARE FUNCTION Trv_GetAncestor LIB "user32" ALIAS "GetAncestor" (hWnd AS LONG, Flags AS LONG) AS LONG
DECLARE FUNCTION Trv_GetWindowLong LIB "user32" ALIAS "GetWindowLongA" (hWnd AS LONG, Index AS LONG) AS LONG
DECLARE FUNCTION Trv_SetWindowLong LIB "user32" ALIAS "SetWindowLongA" (hWnd AS LONG, Index AS LONG, NewLong AS LONG) AS LONG
DECLARE FUNCTION Trv_SetLayeredWindowAttributes LIB "user32" ALIAS "SetLayeredWindowAttributes" (hWnd AS LONG, ColorKey AS LONG, Alpha AS LONG, Flags AS LONG) AS LONG

CONST Trv_WS_CHILD = &H40000000
CONST Trv_WS_VISIBLE = &H10000000
CONST Trv_GWL_EXSTYLE = -20
CONST Trv_WS_EX_LAYERED = &H80000
CONST Trv_LWA_COLORKEY = 1
CONST Trv_LWA_ALPHA = 2
CONST Trv_GA_ROOT = 2

' HtmlViewer: createObject("Shell.Explorer.1") makes the browser,
' Navigate(url) shows a page (a text that begins with "about:" is shown as HTML).
TYPE QOleContainer EXTENDS QPANEL
  PRIVATE:
    hHost AS LONG
  PUBLIC:
    ProgID AS STRING

  SUB Host (Name AS STRING)
    IF QOleContainer.hHost <> 0 THEN Trv_DestroyWindow(QOleContainer.hHost)
    Trv_AtlAxWinInit()
    QOleContainer.hHost = Trv_CreateWindowEx(0, "AtlAxWin", Name, Trv_WS_CHILD OR Trv_WS_VISIBLE, 0, 0, QOleContainer.ClientWidth, QOleContainer.ClientHeight, QOleContainer.Handle, 0, 0, 0)
  END SUB

  SUB createObject (ID AS STRING)
    QOleContainer.ProgID = ID
    QOleContainer.Host(ID)
  END SUB

  SUB Navigate (URL AS STRING)
    QOleContainer.Host(URL)
  END SUB

  ' The program's last lines release every viewer's browser.
  SUB Free
    IF QOleContainer.hHost <> 0 THEN Trv_DestroyWindow(QOleContainer.hHost)
    QOleContainer.hHost = 0
  END SUB

  CONSTRUCTOR
    BevelOuter = 0
    hHost = 0
    ProgID = ""
  END CONSTRUCTOR
END TYPE

' TransparentFrame: Transparency is how see-through the frame's form is, in percent
' (0 = opaque); the frame is painted in TransparentColor, which becomes a hole.
TYPE QGlassFrame EXTENDS QPANEL
  TransparentColor AS LONG PROPERTY SET SetTransparentColor
  Transparency AS INTEGER PROPERTY SET SetTransparency

  SUB Apply
    DIM hForm AS LONG, Alpha AS LONG
    hForm = Trv_GetAncestor(QGlassFrame.Handle, Trv_GA_ROOT)
    IF hForm = 0 OR hForm = QGlassFrame.Handle THEN EXIT SUB
    Alpha = 255 - (QGlassFrame.Transparency * 255) \ 100
    IF Alpha < 0 THEN Alpha = 0
    IF Alpha > 255 THEN Alpha = 255
    QGlassFrame.Color = QGlassFrame.TransparentColor
    Trv_SetWindowLong(hForm, Trv_GWL_EXSTYLE, Trv_GetWindowLong(hForm, Trv_GWL_EXSTYLE) OR Trv_WS_EX_LAYERED)
    Trv_SetLayeredWindowAttributes(hForm, QGlassFrame.TransparentColor, Alpha, Trv_LWA_COLORKEY OR Trv_LWA_ALPHA)
  END SUB

  PROPERTY SET SetTransparentColor (NewColor AS LONG)
    QGlassFrame.TransparentColor = NewColor
    QGlassFrame.Apply
  END PROPERTY

  PROPERTY SET SetTransparency (Percent AS INTEGER)
    QGlassFrame.Transparency = Percent
    QGlassFrame.Apply
  END PROPERTY

  CONSTRUCTOR
    BevelOuter = 0
  END CONSTRUCTOR
END TYPE

$ENDIF
"""


def make_library():
    return CRLF.join(enc(line) for line in LIBRARY.lstrip("\n").split("\n")[:-1]) + CRLF


def main():
    os.makedirs(DATA, exist_ok=True)
    outputs = {
        "Add001.tq": make_add001(),
        "Add002.tq": make_add002(),
        "Add003.tq": make_add003(),
        "Add004.tq": make_add004(),
        "IconApp.ico": make_icon(),
        "Tarvelle1.lib": make_library(),
    }
    for name, data in outputs.items():
        with open(os.path.join(DATA, name), "wb") as f:
            f.write(data)
        print(f"{name}: {len(data)} bytes")


if __name__ == "__main__":
    main()
