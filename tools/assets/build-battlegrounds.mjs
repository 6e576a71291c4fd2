// The six battlegrounds as parallax layers (sky, far, mid and near ridges, ground), one atlas
// each, plus the seven snapshots of the rules pages (a "random" one first), with their index
// assets/art/battlegrounds.tsv.
import { iconCell, svgDoc, renderAtlas, writeIndex, lighten, darken, clipped, extrudeRings, spacing } from './lib.mjs';

const W = 1024; // atlas width; a layer spans the 20-unit view with margin for the shake
const worldW = 22;
// Layer rows of every battleground atlas: pixel rows (y with the layers stacked edge to edge,
// row where the layer lies in the atlas, apart from the one before), and the world height
// drawn.
const layers = [
    { name: 'sky', y: 0, h: 192, worldH: 12.4 },
    { name: 'far', y: 192, h: 144, worldH: 3.6 },
    { name: 'mid', y: 336, h: 144, worldH: 3.4 },
    { name: 'near', y: 480, h: 144, worldH: 3.0 },
    { name: 'ground', y: 624, h: 144, worldH: 2.8 },
].map((l, i) => ({ ...l, row: l.y + i * spacing }));
const H = 768 + (layers.length - 1) * spacing;

// Index order and names are the game's; each has its own mood.
export const grounds = [
    { name: 'brown', sky: ['#f3c98b', '#e8a05a'], sun: '#fff1c4', far: '#c98e5a', mid: '#a86d3e', near: '#8a5530', ground: '#6e4222', props: ['cactus', 'ancient-ruins', 'desert-camp', 'obelisk'], rough: 0.25 },
    { name: 'green', sky: ['#9fd3f2', '#e4f4fb'], sun: '#fffbe0', far: '#8cb8a0', mid: '#5e9a52', near: '#44803a', ground: '#3a6a2a', props: ['oak', 'windmill', 'pine-tree', 'birch-trees', 'house'], rough: 0.35 },
    { name: 'grey', sky: ['#4a4f5a', '#7a808a'], moon: '#d8dce4', far: '#5e636c', mid: '#464a52', near: '#34373d', ground: '#26282c', props: ['castle-ruins', 'evil-tower', 'graveyard', 'stone-tower'], rough: 0.6 },
    { name: 'red', sky: ['#7a1e1a', '#f08a4a'], sun: '#ffd07a', far: '#9a3a2a', mid: '#7a2a20', near: '#5a1e18', ground: '#3e1410', props: ['siege-tower', 'watchtower', 'tower-flag', 'castle'], rough: 0.45 },
    { name: 'violet', sky: ['#3a2a6a', '#c88ac8'], moon: '#f4e6ff', far: '#7a5a9a', mid: '#5e4080', near: '#46306a', ground: '#321f50', props: ['elven-castle', 'deku-tree', 'willow-tree', 'mushroom-house', 'palm-tree'], rough: 0.4 },
    { name: 'white', sky: ['#b8cde0', '#eef4fa'], sun: '#ffffff', far: '#c8d6e4', mid: '#dfe8f0', near: '#eef3f8', ground: '#f7fafc', props: ['pine-tree', 'igloo', 'watchtower', 'pine-tree'], rough: 0.5, snow: true },
];

// A small seeded generator, so a battleground looks the same every time it is made.
function rng(seed) {
    let s = seed >>> 0;
    return () => ((s = (Math.imul(s, 1664525) + 1013904223) >>> 0) / 4294967296);
}

// A ridge line by midpoint displacement across the width, as a closed path down to the bottom.
function ridge(rand, x0, w, top, bottom, amp, rough) {
    let pts = [top + (rand() - 0.5) * amp, top + (rand() - 0.5) * amp];
    let a = amp;
    for (let level = 0; level < 7; ++level) {
        const next = [];
        for (let i = 0; i < pts.length - 1; ++i) next.push(pts[i], (pts[i] + pts[i + 1]) / 2 + (rand() - 0.5) * a);
        next.push(pts[pts.length - 1]);
        pts = next;
        a *= rough + 0.35;
    }
    const step = w / (pts.length - 1);
    const d = pts.map((y, i) => `${i ? 'L' : 'M'}${(x0 + i * step).toFixed(1)} ${Math.max(0, y).toFixed(1)}`).join('');
    return { d: `${d}L${x0 + w} ${bottom}L${x0} ${bottom}Z`, at: (x) => pts[Math.round(((x - x0) / w) * (pts.length - 1))] };
}

// The layers of one battleground at (ox, oy), scaled by k (1 for the atlas, less for a
// snapshot), each layer in its own row when rows is true, else stacked as the game shows them.
function scene(g, index, ox, oy, k, rows) {
    const rand = rng(1000 + index * 77);
    const id = `${g.name}${rows ? 'a' : 's'}${ox}_${oy}`;
    let out = '';
    const place = (layer, body) => {
        // In a snapshot the layers overlap as in the game's view (world units to pixels).
        const ppu = (W * k) / worldW;
        if (rows) return clipped(ox, oy + layer.row, W, layer.h, `<g transform="translate(${ox} ${oy + layer.row})">${body}</g>`);
        const centre = { sky: 0, far: 0.2, mid: -0.9, near: -2.1, ground: -4.5 }[layer.name];
        const top = oy + (6.2 - centre - layer.worldH / 2) * ppu;
        return `<g transform="translate(${ox} ${top}) scale(${k} ${(layer.worldH * ppu) / layer.h})">${body}</g>`;
    };
    const [skyTop, skyBottom] = g.sky;
    let sky =
        `<defs><linearGradient id="${id}sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="${skyTop}"/><stop offset="1" stop-color="${skyBottom}"/></linearGradient>` +
        `<radialGradient id="${id}glow"><stop offset="0" stop-color="${g.sun ?? g.moon}" stop-opacity="0.9"/><stop offset="1" stop-color="${g.sun ?? g.moon}" stop-opacity="0"/></radialGradient></defs>` +
        `<rect width="${W}" height="${layers[0].h}" fill="url(#${id}sky)"/>`;
    const sx = 220 + rand() * 560, sy = 52;
    sky += `<ellipse cx="${sx}" cy="${sy}" rx="60" ry="40" fill="url(#${id}glow)"/><ellipse cx="${sx}" cy="${sy}" rx="16" ry="11" fill="${g.sun ?? g.moon}"/>`;
    if (g.moon) sky += `<ellipse cx="${sx + 6}" cy="${sy - 3}" rx="13" ry="9" fill="${skyTop}" opacity="0.85"/>`;
    for (let c = 0; c < 5; ++c) {
        const cx = rand() * W, cy = 30 + rand() * 90, s = 0.6 + rand() * 0.8;
        const cloud = lighten(skyBottom, g.moon ? 0.15 : 0.6);
        sky += `<g opacity="${g.moon ? 0.35 : 0.7}" fill="${cloud}"><ellipse cx="${cx}" cy="${cy}" rx="${46 * s}" ry="${8 * s}"/><ellipse cx="${cx - 14 * s}" cy="${cy - 5 * s}" rx="${20 * s}" ry="${7 * s}"/><ellipse cx="${cx + 12 * s}" cy="${cy - 6 * s}" rx="${24 * s}" ry="${8 * s}"/></g>`;
    }
    if (g.snow) for (let f = 0; f < 90; ++f) sky += `<circle cx="${rand() * W}" cy="${rand() * layers[0].h}" r="${0.8 + rand() * 1.4}" fill="#fff" opacity="0.8"/>`;
    out += place(layers[0], sky);

    const ridgeLayer = (layer, colour, amp, props) => {
        const r = ridge(rand, 0, W, layer.h * 0.5, layer.h, amp, g.rough);
        let body = '';
        if (props)
            for (let p = 0; p < 7; ++p) {
                const x = 40 + p * 140 + rand() * 60, s = 40 + rand() * 26;
                const name = g.props[Math.floor(rand() * g.props.length)];
                // A prop on a high crest sinks into the hill rather than leave its row.
                body += iconCell('gi', name, { x: x - s / 2, y: Math.max(1, r.at(x) - s * 0.88), size: s, tint: colour, outline: colour, id: `${id}${layer.name}${p}` });
            }
        // A lit rim along the crest gives each ridge its depth.
        body += `<path d="${r.d}" fill="${colour}"/><path d="${r.d.split('L' + W)[0]}" fill="none" stroke="${lighten(colour, 0.18)}" stroke-width="3"/>`;
        if (g.snow) body += `<path d="${r.d.split('L' + W)[0]}" fill="none" stroke="#ffffff" stroke-width="6" opacity="0.8"/>`;
        return body;
    };
    out += place(layers[1], ridgeLayer(layers[1], g.far, 120, false));
    out += place(layers[2], ridgeLayer(layers[2], g.mid, 70, true));
    out += place(layers[3], ridgeLayer(layers[3], g.near, 50, false));
    let ground = `<defs><linearGradient id="${id}gr" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="${lighten(g.ground, 0.12)}"/><stop offset="1" stop-color="${darken(g.ground, 0.3)}"/></linearGradient></defs>`;
    ground += `<path d="M0 18 Q256 6 512 16 T1024 18 L1024 144 L0 144 Z" fill="url(#${id}gr)"/>`;
    for (let s = 0; s < 60; ++s) {
        const x = rand() * W, y = 30 + rand() * 108;
        ground += `<ellipse cx="${x}" cy="${y}" rx="${3 + rand() * 6}" ry="${1 + rand() * 2}" fill="${darken(g.ground, 0.2 + rand() * 0.2)}" opacity="0.6"/>`;
    }
    out += place(layers[4], ground);
    return out;
}

export function buildBattlegrounds() {
    const atlases = [], sprites = [];
    grounds.forEach((g, i) => {
        const file = `bg-${g.name}.png`;
        renderAtlas(svgDoc(W, H, scene(g, i, 0, 0, 1, true)), file);
        extrudeRings(file, layers.map((l) => ({ x: 0, y: l.row, w: W, h: l.h })));
        atlases.push({ id: g.name, file, width: W, height: H });
        for (const l of layers)
            sprites.push({ name: `bg.${g.name}.${l.name}`, atlas: g.name, x: 0, y: l.row, w: W, h: l.h, worldW, worldH: l.worldH, source: 'own' });
    });
    // Snapshots 192 x 108: the random one is a quarter of four battlegrounds under a "?".
    const sw = 192, sh = 108, k = sw / W;
    let snaps = '';
    const cols = 4;
    const at = (n) => [(n % cols) * (sw + spacing), Math.floor(n / cols) * (sh + spacing)];
    const snapW = cols * sw + (cols - 1) * spacing, snapH = 2 * sh + spacing;
    const clip = (n, inner) => {
        const [x, y] = at(n);
        return `<defs><clipPath id="snap${n}"><rect x="${x}" y="${y}" width="${sw}" height="${sh}"/></clipPath></defs><g clip-path="url(#snap${n})">${inner}</g>`;
    };
    {
        const [x, y] = at(0);
        let quad = '';
        [1, 5, 3, 4].forEach((gi, q) => {
            const qx = x + (q % 2) * (sw / 2), qy = y + Math.floor(q / 2) * (sh / 2);
            quad += `<defs><clipPath id="rq${q}"><rect x="${qx}" y="${qy}" width="${sw / 2}" height="${sh / 2}"/></clipPath></defs><g clip-path="url(#rq${q})">${scene(grounds[gi], gi, x, y, k, false)}</g>`;
        });
        quad += `<circle cx="${x + sw / 2}" cy="${y + sh / 2}" r="30" fill="#2b1a0e" opacity="0.75"/><text x="${x + sw / 2}" y="${y + sh / 2 + 16}" font-family="DejaVu Sans" font-weight="bold" font-size="46" text-anchor="middle" fill="#f0cf6a">?</text>`;
        snaps += clip(0, quad);
    }
    grounds.forEach((g, i) => (snaps += clip(i + 1, scene(g, i, at(i + 1)[0], at(i + 1)[1], k, false))));
    renderAtlas(svgDoc(snapW, snapH, snaps), 'bg-snaps.png');
    extrudeRings('bg-snaps.png', Array.from({ length: grounds.length + 1 }, (_, n) => ({ x: at(n)[0], y: at(n)[1], w: sw, h: sh })));
    atlases.push({ id: 'snaps', file: 'bg-snaps.png', width: snapW, height: snapH });
    ['random', ...grounds.map((g) => g.name)].forEach((n, i) => {
        const [x, y] = at(i);
        sprites.push({ name: `battlegroundsSnapSprites_${i}`, atlas: 'snaps', x, y, w: sw, h: sh, worldW: 3.2, worldH: 1.8, source: 'own' });
    });
    writeIndex('battlegrounds.tsv', ['Battleground layers and snapshots; made by tools/assets/build-battlegrounds.mjs (make assets), do not edit.'], atlases, sprites);
    console.log(`battlegrounds: ${sprites.length} sprites in ${atlases.length} atlases`);
}
