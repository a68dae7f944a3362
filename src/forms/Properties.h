#pragma once

namespace qlb {

// What a change changed, one bit per property of a control or a window, so
// that a step taken back whole can keep, property by property, what someone
// else changed while it ran.
using Properties = unsigned;

namespace property {
// Every control's.
constexpr Properties Left = 1u << 0, Top = 1u << 1, Width = 1u << 2, Height = 1u << 3;
constexpr Properties Visible = 1u << 4, Enabled = 1u << 5, BackColor = 1u << 6, ForeColor = 1u << 7;
constexpr Properties BackStyle = 1u << 8, BorderStyle = 1u << 9, Alignment = 1u << 10, Font = 1u << 11;
constexpr Properties ToolTip = 1u << 12, MousePointer = 1u << 13;
// What a control holds (caption, text, value, list entries, cells, shape;
// a window's caption), and where its selection and scrolling stand.
constexpr Properties Content = 1u << 14, Selection = 1u << 15;
// A timer's enabled state and interval.
constexpr Properties Running = 1u << 16;
// A window's: loaded, shown, kept above the others, the control with the
// focus, minimised or maximised.
constexpr Properties Loaded = 1u << 17, Shown = 1u << 18, Topmost = 1u << 19, Focus = 1u << 20;
constexpr Properties Sizing = 1u << 21;
constexpr Properties Place = Left | Top | Width | Height;
}  // namespace property

}  // namespace qlb
