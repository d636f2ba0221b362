// How the page shows the program's screen: by whole multiples of its pixels
// only, centred, so that every screen pixel becomes the same block of device
// pixels and no glyph is uneven. The rule is the desktop window's: a resizable
// screen has square pixels; a graphics screen of w × h was shown on a 4:3
// monitor, so its pixels are `zoom` wide and as tall as the whole number
// nearest to the 4:3 height over h (640 × 350 at zoom 2: 2 × 3 pixels).

export const RESIZABLE = 0;
export const GRAPHICS = 1;

// No screen is shown beyond 64 times, as on the desktop.
const MAX_ZOOM = 64;

// The block of device pixels one screen pixel takes at `zoom` (at least 1).
export function pixelScale(kind, w, h, zoom) {
  zoom = Math.max(1, Math.trunc(zoom));
  if (kind !== GRAPHICS || h <= 0) return { x: zoom, y: zoom };
  return { x: zoom, y: Math.max(1, Math.round((zoom * w * 3) / 4 / h)) };
}

// The size of the screen at `zoom`, in device pixels.
export function sizeAtZoom(kind, w, h, zoom) {
  const s = pixelScale(kind, w, h, zoom);
  return { width: w * s.x, height: h * s.y };
}

// The largest zoom at which the screen fits into availW × availH device
// pixels; 1 when even that does not fit.
export function fitZoom(kind, w, h, availW, availH) {
  let zoom = MAX_ZOOM;
  for (; zoom > 1; --zoom) {
    const s = sizeAtZoom(kind, w, h, zoom);
    if (s.width <= availW && s.height <= availH) break;
  }
  return zoom;
}

// The CSS size of the canvas for a screen of w × h in an area of
// areaW × areaH CSS pixels on a display of `dpr` device pixels per CSS pixel:
// whole multiples of the screen's pixels in device pixels.
export function canvasCssSize(kind, w, h, areaW, areaH, dpr) {
  const ratio = dpr > 0 ? dpr : 1;
  const zoom = fitZoom(kind, w, h, Math.floor(areaW * ratio + 1e-6),
    Math.floor(areaH * ratio + 1e-6));
  const s = sizeAtZoom(kind, w, h, zoom);
  return { zoom, width: s.width / ratio, height: s.height / ratio };
}

// LQ8's screen is never smaller than this, however small the window: its
// dialogs need the room (the page scrolls then).
export const MIN_SCREEN = { width: 640, height: 480 };

// The screen that fills an area of areaW × areaH CSS pixels on a display of
// `dpr` device pixels per CSS pixel: shown at the whole zoom nearest to the
// display's ratio, it takes every device pixel of the area it can.
export function screenForArea(areaW, areaH, dpr) {
  const ratio = dpr > 0 ? dpr : 1;
  const zoom = Math.max(1, Math.round(ratio));
  const device = (css) => Math.floor(css * ratio + 1e-6);
  return {
    zoom,
    width: Math.max(MIN_SCREEN.width, Math.floor(device(areaW) / zoom)),
    height: Math.max(MIN_SCREEN.height, Math.floor(device(areaH) / zoom)),
  };
}
