// The drawing module of velmoor-almanac: what the program draws with Qt GUI
// (the PNG image of a picture) lives in a small shared module, velmoor-drawing.so, which alone links Qt GUI.  The
// program itself links Qt Core only, so that every subcommand starts
// without loading the forty-odd libraries of Qt GUI; a subcommand that
// draws with it loads the module at run time (LoadDrawings, loader.h) and
// calls it through the table below.  The module creates the
// QGuiApplication that painting text needs, on the offscreen platform
// whatever QT_QPA_PLATFORM says, for the time of each drawing: nothing is
// ever shown, and no display is needed.
//
// The pictures of `fix --plot` and `visible --plot` are described once as
// a list of primitives (picture.h) by code of the program (plotting_sheet.h,
// sky_chart.h); the program writes them as SVG (svg_writer.h) and PDF
// (pdf_writer.h) itself, without the module, and only a PNG, which needs a
// rasterizer, is painted by the module (TDrawings::picturePng).
//
// This header is the whole interface between the two: Qt Core and standard
// types only, so that the program can include it.
//
// Where the module is found: next to the program's executable (the build
// tree), then under the library directory of the installation,
// <libdir>/velmoor/velmoor-drawing.so, reached from the executable's own
// directory (so an installation under any prefix finds its own module).
//
// Adding a picture, for example the sky chart of `visible --plot FILE`:
//   1. Describe what is drawn in a plain struct of Qt Core and standard
//      types, in a header of its own in this folder (sky_chart.h: the
//      chart points of the bodies, their names, the Moon's phase).  The
//      subcommand fills it from what it computed.
//   2. Turn it into a TPicture (picture.h) in a file of its own
//      (sky_chart.cpp), compiled into the program: lines, polygons,
//      ellipses and text with their widths from Helvetica's metrics.
//   3. In the subcommand: open the file with --plot (plot_option.h: it
//      reads the format from the file name, and loads this module only for
//      a PNG) before computing, so that a name that cannot be written or a
//      missing module is refused at once; then compute and write the
//      picture with DrawPlot.
// A drawing that needs Qt GUI in another way is a function of its own in
// the table below (after the members there are, never between them), filled
// in module.cpp, with kDrawingInterface raised.
// Tests and benchmarks link the module's code (the velmoor_drawing_code
// library) and call the functions directly.
#ifndef VELMOOR_COMPANION_DRAWING_DRAWING_H
#define VELMOOR_COMPANION_DRAWING_DRAWING_H

#include <QIODevice>
#include <QString>

#include <cstdint>
#include <optional>

namespace drawing {
class TPicture;
}  // namespace drawing

namespace drawing {

// The kinds of picture file a drawing may be written as.
enum class TPictureFormat { kPdf, kSvg, kPng };

// The format a file name asks for by its suffix (.pdf, .svg, .png, case
// ignored); none for any other name.
std::optional<TPictureFormat> PictureFormatOf(const QString& fileName);

// The version of the table below: the program uses a module only of its
// own version and size of the table.
constexpr std::uint32_t kDrawingInterface = 5;

// Every drawing of the module.  Each writes its whole output on `out` and
// returns true, or returns false with a one-line reason in `error` (a failed
// write, a platform that cannot start).
struct TDrawings {
  std::uint32_t interface;  // kDrawingInterface of the module
  std::uint32_t size;       // sizeof(TDrawings) of the module

  // A picture (picture.h) as a PNG image (png_picture.h).
  bool (*picturePng)(const TPicture& picture, QIODevice& out, QString& error);
};

}  // namespace drawing

// The module's one exported symbol: its table of drawings.
extern "C" const drawing::TDrawings* velmoor_drawings();

#endif  // VELMOOR_COMPANION_DRAWING_DRAWING_H
