// Shared pieces of the art generators: the pinned icon sets, SVG cells, rendering with
// rsvg-convert, shrinking with pngquant, a small PNG reader for the checks, and the atlas
// index writer.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';

const require = createRequire(import.meta.url);
export const here = path.dirname(fileURLToPath(import.meta.url));
export const root = path.resolve(here, '..', '..');
export const artDir = path.join(root, 'assets', 'art');
export const buildDir = path.join(root, 'build', 'assets');

const sets = {
    gi: require('@iconify-json/game-icons/icons.json'),
    fe: require('@iconify-json/fluent-emoji-flat/icons.json'),
};

export function hasIcon(set, name) {
    const s = sets[set];
    return !!s && (name in s.icons || name in (s.aliases || {}));
}

function iconData(set, name) {
    const s = sets[set];
    if (!s) throw new Error(`unknown icon set "${set}"`);
    let n = name;
    if (!(n in s.icons) && s.aliases && n in s.aliases) n = s.aliases[n].parent;
    const icon = s.icons[n];
    if (!icon) throw new Error(`no icon "${set}:${name}" in the pinned set`);
    return { body: icon.body, width: icon.width ?? s.width, height: icon.height ?? s.height };
}

// Ids inside one emoji are made unique per cell, so many cells can share one SVG.
function uniqueIds(body, prefix) {
    return body
        .replace(/id="([^"]+)"/g, `id="${prefix}$1"`)
        .replace(/url\(#([^)]+)\)/g, `url(#${prefix}$1)`)
        .replace(/href="#([^"]+)"/g, `href="#${prefix}$1"`);
}

function mix(hex, towards, k) {
    const c = parseInt(hex.slice(1), 16), t = parseInt(towards.slice(1), 16);
    const ch = (v, s) => (v >> s) & 255;
    const m = (s) => Math.round(ch(c, s) + (ch(t, s) - ch(c, s)) * k);
    return '#' + ((1 << 24) | (m(16) << 16) | (m(8) << 8) | m(0)).toString(16).slice(1);
}
export const lighten = (hex, k) => mix(hex, '#ffffff', k);
export const darken = (hex, k) => mix(hex, '#000000', k);

// A game-icons silhouette filled with a vertical three-stop gradient of one colour inside a
// dark outline, or an emoji drawn as it is; placed at (x, y) in a size x size box.
export function iconCell(set, name, { x, y, size, tint, id, outline = '#23180f' }) {
    const icon = iconData(set, name);
    const box = `x="${x}" y="${y}" width="${size}" height="${size}" viewBox="0 0 ${icon.width} ${icon.height}"`;
    if (set === 'fe') return `<svg ${box}>${uniqueIds(icon.body, id + '-')}</svg>`;
    const grad = `${id}-g`;
    const stroke = icon.width * 0.045;
    return (
        `<svg ${box}><defs><linearGradient id="${grad}" x1="0" y1="0" x2="0" y2="1">` +
        `<stop offset="0" stop-color="${lighten(tint, 0.45)}"/><stop offset="0.55" stop-color="${tint}"/>` +
        `<stop offset="1" stop-color="${darken(tint, 0.35)}"/></linearGradient></defs>` +
        `<g color="${outline}" stroke="${outline}" stroke-width="${stroke}" stroke-linejoin="round">${icon.body}</g>` +
        `<g>${icon.body.replaceAll('currentColor', `url(#${grad})`)}</g></svg>`
    );
}

export function svgDoc(width, height, inner) {
    return `<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="${width}" height="${height}" viewBox="0 0 ${width} ${height}">${inner}</svg>\n`;
}

function run(cmd, args, input) {
    try {
        return execFileSync(cmd, args, { input, maxBuffer: 1 << 28 });
    } catch (e) {
        if (e.code === 'ENOENT') throw new Error(`${cmd} is missing: run make assets, which installs it`);
        throw e;
    }
}

// Renders an SVG to an RGBA PNG in the build folder, shrinks it into the committed file and
// returns the unshrunk pixels for the checks.
export function renderAtlas(svg, file) {
    fs.mkdirSync(buildDir, { recursive: true });
    fs.mkdirSync(artDir, { recursive: true });
    const base = path.join(buildDir, file.replace(/\.png$/, ''));
    fs.writeFileSync(base + '.svg', svg);
    run('rsvg-convert', ['--format=png', '--output', base + '.raw.png', base + '.svg']);
    const out = path.join(artDir, file);
    fs.rmSync(out, { force: true });
    // Quality floor 60: a picture pngquant cannot keep that well stays full colour.
    try {
        run('pngquant', ['--quality=60-95', '--speed', '1', '--strip', '--output', out, base + '.raw.png']);
    } catch {
        fs.copyFileSync(base + '.raw.png', out);
    }
    return readPng(fs.readFileSync(base + '.raw.png'));
}

// Regions of an atlas lie 2 * gutter pixels apart and each keeps a ring of gutter pixels
// that repeats its own edge: a filtered draw reads a pixel beyond a region's edge, and that
// pixel must be the region's, never a neighbour's.
export const gutter = 2;
export const spacing = 2 * gutter;

// An SVG fragment cut to its region, so nothing of it lands in a ring or a neighbour.
export function clipped(x, y, w, h, body) {
    return `<svg x="${x}" y="${y}" width="${w}" height="${h}" viewBox="${x} ${y} ${w} ${h}" overflow="hidden">${body}</svg>`;
}

// Fills the ring around every region { x, y, w, h } of a committed atlas with the region's
// nearest edge pixels, keeping the file's palette.
export function extrudeRings(file, regions) {
    const out = path.join(artDir, file);
    const img = readPng(fs.readFileSync(out));
    const at = (x, y) => (y * img.width + x) * 4;
    for (const r of regions)
        for (let y = Math.max(0, r.y - gutter); y < Math.min(img.height, r.y + r.h + gutter); ++y)
            for (let x = Math.max(0, r.x - gutter); x < Math.min(img.width, r.x + r.w + gutter); ++x) {
                if (x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h) continue;
                const ex = Math.min(Math.max(x, r.x), r.x + r.w - 1), ey = Math.min(Math.max(y, r.y), r.y + r.h - 1);
                img.rgba.copy(img.rgba, at(x, y), at(ex, ey), at(ex, ey) + 4);
            }
    fs.writeFileSync(out, writePng(img));
}

const crcTable = Array.from({ length: 256 }, (_, n) => {
    let c = n;
    for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    return c >>> 0;
});
function chunk(kind, data) {
    const body = Buffer.concat([Buffer.from(kind, 'latin1'), data]);
    let c = 0xffffffff;
    for (const b of body) c = crcTable[(c ^ b) & 255] ^ (c >>> 8);
    const len = Buffer.alloc(4), crc = Buffer.alloc(4);
    len.writeUInt32BE(data.length);
    crc.writeUInt32BE((c ^ 0xffffffff) >>> 0);
    return Buffer.concat([len, body, crc]);
}

// Writes what readPng read: a palette picture again as palette indices, anything else as RGBA.
function writePng(img) {
    const { width, height, rgba, palette, trns } = img;
    const header = Buffer.alloc(13);
    header.writeUInt32BE(width, 0);
    header.writeUInt32BE(height, 4);
    header[8] = 8;
    header[9] = palette ? 3 : 6;
    const channels = palette ? 1 : 4, stride = width * channels;
    const raw = Buffer.alloc((stride + 1) * height);
    const index = new Map();
    if (palette)
        for (let k = palette.length / 3 - 1; k >= 0; --k) {
            const a = trns && k < trns.length ? trns[k] : 255;
            index.set(((palette[k * 3] << 24) | (palette[k * 3 + 1] << 16) | (palette[k * 3 + 2] << 8) | a) >>> 0, k);
        }
    for (let y = 0; y < height; ++y)
        for (let x = 0; x < width; ++x) {
            const o = (y * width + x) * 4, d = y * (stride + 1) + 1 + x * channels;
            if (!palette) rgba.copy(raw, d, o, o + 4);
            else raw[d] = index.get(rgba.readUInt32BE(o));
        }
    const parts = [Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk('IHDR', header)];
    if (palette) parts.push(chunk('PLTE', palette));
    if (trns) parts.push(chunk('tRNS', trns));
    parts.push(chunk('IDAT', zlib.deflateSync(raw, { level: 9 })), chunk('IEND', Buffer.alloc(0)));
    return Buffer.concat(parts);
}

// Reads an 8-bit RGBA, RGB, grey or palette PNG (what rsvg-convert and pngquant write).
export function readPng(buf) {
    let pos = 8, width = 0, height = 0, depth = 0, type = 0, palette = null, trns = null;
    const idat = [];
    while (pos < buf.length) {
        const len = buf.readUInt32BE(pos), kind = buf.toString('latin1', pos + 4, pos + 8);
        const data = buf.subarray(pos + 8, pos + 8 + len);
        if (kind === 'IHDR') {
            width = data.readUInt32BE(0);
            height = data.readUInt32BE(4);
            depth = data[8];
            type = data[9];
            if (data[12] !== 0) throw new Error('interlaced PNG');
        } else if (kind === 'PLTE') palette = data;
        else if (kind === 'tRNS') trns = data;
        else if (kind === 'IDAT') idat.push(data);
        pos += 12 + len;
    }
    if (depth !== 8) throw new Error(`PNG depth ${depth} not read`);
    const channels = { 0: 1, 2: 3, 3: 1, 4: 2, 6: 4 }[type];
    const raw = zlib.inflateSync(Buffer.concat(idat));
    const stride = width * channels, rgba = Buffer.alloc(width * height * 4);
    let prev = Buffer.alloc(stride), p = 0;
    for (let y = 0; y < height; ++y) {
        const filter = raw[p++], line = Buffer.from(raw.subarray(p, p + stride));
        p += stride;
        for (let i = 0; i < stride; ++i) {
            const a = i >= channels ? line[i - channels] : 0, b = prev[i], c = i >= channels ? prev[i - channels] : 0;
            let v = line[i];
            if (filter === 1) v += a;
            else if (filter === 2) v += b;
            else if (filter === 3) v += (a + b) >> 1;
            else if (filter === 4) {
                const pa = Math.abs(b - c), pb = Math.abs(a - c), pc = Math.abs(a + b - 2 * c);
                v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
            }
            line[i] = v & 255;
        }
        for (let x = 0; x < width; ++x) {
            const o = (y * width + x) * 4, s = x * channels;
            if (type === 6) line.copy(rgba, o, s, s + 4);
            else if (type === 2) (rgba[o] = line[s]), (rgba[o + 1] = line[s + 1]), (rgba[o + 2] = line[s + 2]), (rgba[o + 3] = 255);
            else if (type === 0 || type === 4) rgba.fill(line[s], o, o + 3), (rgba[o + 3] = type === 4 ? line[s + 1] : 255);
            else {
                const k = line[s];
                palette.copy(rgba, o, k * 3, k * 3 + 3);
                rgba[o + 3] = trns && k < trns.length ? trns[k] : 255;
            }
        }
        prev = line;
    }
    return { width, height, rgba, palette: type === 3 ? palette : null, trns: type === 3 ? trns : null };
}

// A 64-bit difference hash of a region, composited over white: rows of 9 grey samples, each
// bit saying whether a sample is brighter than its right neighbour. The game's own test
// computes the same hash from the committed atlas.
export function dhash(img, rx, ry, rw, rh) {
    const g = [];
    for (let j = 0; j < 8; ++j)
        for (let i = 0; i < 9; ++i) {
            let sum = 0, n = 0;
            const x0 = rx + Math.floor((i * rw) / 9), x1 = rx + Math.floor(((i + 1) * rw) / 9);
            const y0 = ry + Math.floor((j * rh) / 8), y1 = ry + Math.floor(((j + 1) * rh) / 8);
            for (let y = y0; y < y1; ++y)
                for (let x = x0; x < x1; ++x) {
                    const o = (y * img.width + x) * 4, a = img.rgba[o + 3] / 255;
                    const lum = 0.299 * img.rgba[o] + 0.587 * img.rgba[o + 1] + 0.114 * img.rgba[o + 2];
                    sum += lum * a + 255 * (1 - a);
                    ++n;
                }
            g.push(sum / Math.max(1, n));
        }
    let bits = 0n;
    for (let j = 0; j < 8; ++j)
        for (let i = 0; i < 8; ++i) if (g[j * 9 + i] > g[j * 9 + i + 1]) bits |= 1n << BigInt(j * 8 + i);
    return bits;
}

// Mean colour of a region's opaque pixels inside the dark outlines: two shapes alike in
// outline are still told apart at a glance when their colours differ.
export function meanColour(img, rx, ry, rw, rh) {
    const sum = [0, 0, 0];
    let n = 0;
    for (let y = ry; y < ry + rh; ++y)
        for (let x = rx; x < rx + rw; ++x) {
            const o = (y * img.width + x) * 4;
            const lum = 0.299 * img.rgba[o] + 0.587 * img.rgba[o + 1] + 0.114 * img.rgba[o + 2];
            if (img.rgba[o + 3] < 128 || lum < 64) continue;
            for (let c = 0; c < 3; ++c) sum[c] += img.rgba[o + c];
            ++n;
        }
    return sum.map((v) => v / Math.max(1, n));
}

export function hamming(a, b) {
    let x = a ^ b, n = 0;
    while (x) {
        n += Number(x & 1n);
        x >>= 1n;
    }
    return n;
}

// An atlas index: "atlas <id> <file> <width> <height>" lines, then one "sprite" line per
// region: name, atlas id, x, y from the top, width, height in pixels, world width and height,
// and where the picture comes from.
export function writeIndex(file, header, atlases, sprites) {
    const lines = header.map((h) => `# ${h}`);
    for (const a of atlases) lines.push(['atlas', a.id, a.file, a.width, a.height].join('\t'));
    for (const s of sprites)
        lines.push(['sprite', s.name, s.atlas, s.x, s.y, s.w, s.h, fmt(s.worldW), fmt(s.worldH), s.source ?? '-'].join('\t'));
    fs.writeFileSync(path.join(artDir, file), lines.join('\n') + '\n');
}
const fmt = (v) => String(Math.round(v * 10000) / 10000);
