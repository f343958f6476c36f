// The game's frames as 320 x 200 red, green, blue bytes: read from the page's
// canvas or from a PNG shot of the native game, and compared pixel by pixel.
const fs = require('fs');
const zlib = require('zlib');

const WIDTH = 320;
const HEIGHT = 200;

// The PNGs the script runner writes: 8-bit RGB, not interlaced.
function readPng(file) {
  const data = fs.readFileSync(file);
  let offset = 8;
  let header = null;
  const idat = [];
  while (offset < data.length) {
    const length = data.readUInt32BE(offset);
    const type = data.toString('latin1', offset + 4, offset + 8);
    const body = data.subarray(offset + 8, offset + 8 + length);
    if (type === 'IHDR') header = body;
    if (type === 'IDAT') idat.push(body);
    offset += 12 + length;
  }
  if (!header || header.readUInt32BE(0) !== WIDTH || header.readUInt32BE(4) !== HEIGHT ||
      header[8] !== 8 || header[9] !== 2 || header[12] !== 0) {
    throw new Error(`${file}: not a 320 x 200 RGB shot`);
  }
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const stride = WIDTH * 3;
  const rgb = Buffer.alloc(stride * HEIGHT);
  for (let y = 0; y < HEIGHT; y++) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; x++) {
      const left = x >= 3 ? rgb[y * stride + x - 3] : 0;
      const up = y > 0 ? rgb[(y - 1) * stride + x] : 0;
      const upLeft = x >= 3 && y > 0 ? rgb[(y - 1) * stride + x - 3] : 0;
      let value = line[x];
      if (filter === 1) value += left;
      else if (filter === 2) value += up;
      else if (filter === 3) value += (left + up) >> 1;
      else if (filter === 4) {
        const p = left + up - upLeft;
        const pa = Math.abs(p - left), pb = Math.abs(p - up), pc = Math.abs(p - upLeft);
        value += pa <= pb && pa <= pc ? left : pb <= pc ? up : upLeft;
      }
      rgb[y * stride + x] = value & 255;
    }
  }
  return rgb;
}

// The canvas as it stands now.
async function readCanvas(page) {
  const text = await page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    const rgba = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let binary = '';
    for (let i = 0; i < rgba.length; i += 4) {
      binary += String.fromCharCode(rgba[i], rgba[i + 1], rgba[i + 2]);
    }
    return btoa(binary);
  });
  return Buffer.from(text, 'base64');
}

// How many pixels differ, within the given rectangle (the whole frame by default).
function differingPixels(a, b, { x = 0, y = 0, width = WIDTH, height = HEIGHT } = {}) {
  let count = 0;
  for (let row = y; row < y + height; row++) {
    for (let column = x; column < x + width; column++) {
      const i = (row * WIDTH + column) * 3;
      if (a[i] !== b[i] || a[i + 1] !== b[i + 1] || a[i + 2] !== b[i + 2]) count++;
    }
  }
  return count;
}

function nonBlackPixels(frame) {
  let count = 0;
  for (let i = 0; i < frame.length; i += 3) {
    if (frame[i] || frame[i + 1] || frame[i + 2]) count++;
  }
  return count;
}

module.exports = { WIDTH, HEIGHT, readPng, readCanvas, differingPixels, nonBlackPixels };
