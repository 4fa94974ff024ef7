// bannerly-png: draws the SVG picture the command-line face made (on
// standard input) into a PNG file through librsvg and cairo, at the
// picture's own size in pixels; what the picture leaves unpainted stays
// transparent. Run by `bannerly --png FILE`; dynamically linked, so that
// bannerly itself stays a static program that starts at once.
#include <cairo.h>
#include <librsvg/rsvg.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace {

constexpr int kFailed = 1;
constexpr int kBadUsage = 2;
constexpr double kLargestSide = 32767;  // cairo's limit for an image surface

struct ObjectUnref {
  void operator()(void* object) const { g_object_unref(object); }
};
struct SurfaceDestroy {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDestroy {
  void operator()(cairo_t* c) const { cairo_destroy(c); }
};
struct ErrorFree {
  void operator()(GError* e) const { g_error_free(e); }
};

int fail(const std::string& message) {
  std::fprintf(stderr, "bannerly: %s\n", message.c_str());
  return kFailed;
}

bool read_all(int fd, std::string& out) {
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n > 0) {
      out.append(buffer, static_cast<std::size_t>(n));
    } else if (n == 0) {
      return true;
    } else if (errno != EINTR) {
      return false;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: bannerly-png FILE.png < picture.svg\n", stderr);
    return kBadUsage;
  }
  const std::string file = argv[1];
  std::string svg;
  if (!read_all(STDIN_FILENO, svg))
    return fail(std::string("cannot read the picture: ") + std::strerror(errno));

  GError* raw_error = nullptr;
  const std::unique_ptr<RsvgHandle, ObjectUnref> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &raw_error));
  const std::unique_ptr<GError, ErrorFree> error(raw_error);
  if (!handle) return fail("cannot read the picture: " + std::string(error ? error->message : "not an SVG"));
  double width = 0, height = 0;
  if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &width, &height))
    return fail("the picture has no size in pixels");
  width = std::ceil(width);
  height = std::ceil(height);
  if (width > kLargestSide || height > kLargestSide)
    return fail("the picture is " + std::to_string(static_cast<long>(width)) + "x" +
                std::to_string(static_cast<long>(height)) + " pixels; a PNG here is at most 32767 on a side");
  // An empty picture still makes a file: one transparent pixel.
  const int w = std::max(1, static_cast<int>(width)), h = std::max(1, static_cast<int>(height));

  const std::unique_ptr<cairo_surface_t, SurfaceDestroy> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
    return fail("not enough memory for the picture");
  {
    const std::unique_ptr<cairo_t, ContextDestroy> cr(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, width, height};
    GError* draw_error = nullptr;
    const bool drawn = rsvg_handle_render_document(handle.get(), cr.get(), &viewport, &draw_error);
    const std::unique_ptr<GError, ErrorFree> owned(draw_error);
    if (!drawn)
      return fail("cannot draw the picture: " + std::string(owned ? owned->message : "unknown error"));
  }
  const cairo_status_t written = cairo_surface_write_to_png(surface.get(), file.c_str());
  if (written != CAIRO_STATUS_SUCCESS)
    return fail("cannot write " + file + ": " + cairo_status_to_string(written));
  return 0;
}
