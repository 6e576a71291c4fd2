// The knight and the skeleton as cut-out parts (head, torso, arm, leg, weapon, shield), each
// drawn upright in its own cell with its joint where scene/FighterBuilder.cpp expects it:
// limbs hang from the middle of their top edge, head and torso stand on the middle of their
// bottom edge, the weapon's grip is a fifth of the way up, the shield is held at its middle.
// Then the four banners, the two menu portraits and the four finish-screen icons. One atlas,
// index assets/art/fighters.tsv.
import { iconCell, svgDoc, renderAtlas, writeIndex, lighten, darken, clipped, extrudeRings, spacing } from './lib.mjs';

const PPU = 128; // pixels per world unit
const ink = '#1e140c';

// World sizes of the parts; the scene's rig uses the same.
const parts = {
    head: [0.8, 0.8],
    torso: [0.9, 1.0],
    arm: [0.3, 0.85],
    leg: [0.38, 1.05],
    weapon: [0.55, 1.6],
    shield: [0.85, 0.95],
};

const looks = {
    knight: { metal: '#aab6c4', cloth: '#2f5fb8', skin: '#e8b48a', head: ['gi', 'visored-helm'], torso: ['gi', 'breastplate'], weapon: ['gi', 'broadsword', '#d8dee6'], shield: ['gi', 'templar-shield', '#e8e8ee'] },
    skeleton: { metal: '#e8e0c8', cloth: '#8a2a2a', head: ['gi', 'death-skull'], torso: ['gi', 'ribcage'], weapon: ['gi', 'bone-mace', '#d8ceb0'], shield: ['gi', 'round-shield', '#8a6a44'] },
};

function limb(kind, who, x, y, w, h) {
    const L = looks[who];
    const cx = x + w / 2;
    if (who === 'skeleton') {
        // A bone with knobbed ends, and a small hand or foot.
        const r = w * 0.22;
        let s = `<g fill="${L.metal}" stroke="${ink}" stroke-width="3">`;
        s += `<rect x="${cx - w * 0.12}" y="${y + r}" width="${w * 0.24}" height="${h - 3 * r}" rx="${w * 0.1}"/>`;
        s += `<circle cx="${cx - r * 0.6}" cy="${y + r}" r="${r}"/><circle cx="${cx + r * 0.6}" cy="${y + r}" r="${r}"/>`;
        if (kind === 'leg') s += `<path d="M${cx - w * 0.3} ${y + h - r * 1.6} h${w * 0.75} q${w * 0.18} 0 ${w * 0.18} ${r * 0.8} v${r * 0.6} h-${w * 0.93} z"/>`;
        else s += `<circle cx="${cx}" cy="${y + h - r * 1.4}" r="${r * 1.1}"/>`;
        return s + '</g>';
    }
    // Armoured: a steel sleeve or greave with a joint plate, a gauntlet or a boot.
    const m = L.metal;
    let s = `<defs><linearGradient id="k${kind}" x1="0" x2="1"><stop offset="0" stop-color="${darken(m, 0.25)}"/><stop offset="0.45" stop-color="${lighten(m, 0.35)}"/><stop offset="1" stop-color="${darken(m, 0.2)}"/></linearGradient></defs>`;
    s += `<g stroke="${ink}" stroke-width="3">`;
    s += `<rect x="${x + w * 0.14}" y="${y + 4}" width="${w * 0.72}" height="${h * 0.82}" rx="${w * 0.3}" fill="url(#k${kind})"/>`;
    s += `<ellipse cx="${cx}" cy="${y + h * 0.45}" rx="${w * 0.46}" ry="${h * 0.07}" fill="${lighten(m, 0.2)}"/>`;
    if (kind === 'leg') s += `<path d="M${x + w * 0.1} ${y + h * 0.8} h${w * 0.7} q${w * 0.28} 0 ${w * 0.28} ${h * 0.1} v${h * 0.08} h-${w * 0.98} z" fill="${darken(m, 0.35)}"/>`;
    else s += `<circle cx="${cx}" cy="${y + h * 0.88}" r="${w * 0.36}" fill="${darken(m, 0.2)}"/>`;
    return s + '</g>';
}

function torso(who, x, y, w, h) {
    const L = looks[who];
    let s = '';
    if (who === 'knight') {
        // A blue tabard under the breastplate, a belt at the hip.
        s += `<path d="M${x + w * 0.12} ${y + h * 0.2} L${x + w * 0.88} ${y + h * 0.2} L${x + w * 0.92} ${y + h - 4} L${x + w * 0.08} ${y + h - 4} Z" fill="${L.cloth}" stroke="${ink}" stroke-width="3"/>`;
        s += iconCell('gi', L.torso[1], { x: x + w * 0.02, y: y, size: w * 0.96, tint: L.metal, id: `${who}torso` });
        s += `<rect x="${x + w * 0.1}" y="${y + h * 0.78}" width="${w * 0.8}" height="${h * 0.08}" fill="#5a3a1e" stroke="${ink}" stroke-width="2"/>`;
    } else {
        // Spine, ribcage and pelvis.
        s += `<rect x="${x + w * 0.45}" y="${y + h * 0.05}" width="${w * 0.1}" height="${h * 0.8}" fill="${L.metal}" stroke="${ink}" stroke-width="2.5"/>`;
        s += iconCell('gi', L.torso[1], { x: x + w * 0.06, y: y, size: w * 0.88, tint: L.metal, id: `${who}torso` });
        s += iconCell('gi', 'pelvis-bone', { x: x + w * 0.2, y: y + h * 0.62, size: w * 0.6, tint: L.metal, id: `${who}pelvis` });
        s += `<path d="M${x + w * 0.3} ${y + h * 0.55} l${w * 0.4} 0 l-${w * 0.08} ${h * 0.15} h-${w * 0.24} z" fill="${L.cloth}" stroke="${ink}" stroke-width="2" opacity="0.9"/>`;
    }
    return s;
}

// A weapon drawn diagonally in its set turned upright, the grip low.
function weapon(who, x, y, w, h) {
    const [set, name, tint] = looks[who].weapon;
    const size = h * 0.78;
    return `<g transform="rotate(-45 ${x + w / 2} ${y + h * 0.45})">${iconCell(set, name, { x: x + w / 2 - size / 2, y: y + h * 0.45 - size / 2, size, tint, id: `${who}weapon` })}</g>`;
}

function banner(who, colour, x, y, w, h) {
    const emblem = looks[who].head;
    return (
        `<rect x="${x + w * 0.08}" y="${y}" width="${w * 0.06}" height="${h}" fill="#6a4424" stroke="${ink}" stroke-width="2"/>` +
        `<path d="M${x + w * 0.14} ${y + h * 0.06} H${x + w * 0.92} V${y + h * 0.78} L${x + w * 0.53} ${y + h * 0.64} L${x + w * 0.14} ${y + h * 0.78} Z" fill="${colour}" stroke="${ink}" stroke-width="3"/>` +
        `<path d="M${x + w * 0.14} ${y + h * 0.1} H${x + w * 0.92}" stroke="#e0b655" stroke-width="4"/>` +
        iconCell(emblem[0], emblem[1], { x: x + w * 0.28, y: y + h * 0.2, size: w * 0.5, tint: who === 'knight' ? '#d8dee6' : '#efe6cc', id: `${who}${colour.slice(1)}banner` })
    );
}

function medallion(who, colour, x, y, s, id) {
    const emblem = looks[who].head;
    return (
        `<circle cx="${x + s / 2}" cy="${y + s / 2}" r="${s / 2 - 4}" fill="${colour}" stroke="${ink}" stroke-width="4"/>` +
        `<circle cx="${x + s / 2}" cy="${y + s / 2}" r="${s / 2 - 10}" fill="none" stroke="#e0b655" stroke-width="3"/>` +
        iconCell(emblem[0], emblem[1], { x: x + s * 0.18, y: y + s * 0.16, size: s * 0.64, tint: who === 'knight' ? '#c8d0da' : '#efe6cc', id })
    );
}

export function buildFighters() {
    const sprites = [];
    let inner = '';
    let y = 0;
    const W = 1024;
    for (const who of ['knight', 'skeleton']) {
        let x = 0;
        const L = looks[who];
        for (const [part, [ww, wh]] of Object.entries(parts)) {
            const w = Math.round(ww * PPU), h = Math.round(wh * PPU);
            let piece;
            if (part === 'head') piece = iconCell(L.head[0], L.head[1], { x, y, size: w, tint: L.metal, id: `${who}head` });
            else if (part === 'torso') piece = torso(who, x, y, w, h);
            else if (part === 'arm' || part === 'leg') piece = limb(part, who, x, y, w, h);
            else if (part === 'weapon') piece = weapon(who, x, y, w, h);
            else piece = iconCell(L.shield[0], L.shield[1], { x, y: y + (h - w) / 2, size: w, tint: L.shield[2], id: `${who}shield` });
            inner += clipped(x, y, w, h, piece);
            sprites.push({ name: `${who}.${part}`, atlas: 'fighters', x, y, w, h, worldW: ww, worldH: wh, source: part === 'arm' || part === 'leg' ? 'own' : `${L[part]?.[0] ?? 'own'}:${L[part]?.[1] ?? ''}` });
            x += w + spacing;
        }
        y += Math.round(1.6 * PPU) + spacing;
    }
    // Banners (left blue, right red), portraits and finish-screen icons.
    let x = 0;
    const bw = 128, bh = 208;
    for (const [who, side, colour] of [['knight', 'Blue', '#2f5fb8'], ['skeleton', 'Blue', '#2f5fb8'], ['knight', 'Red', '#b8322a'], ['skeleton', 'Red', '#b8322a']]) {
        inner += clipped(x, y, bw, bh, banner(who, colour, x, y, bw, bh));
        const cap = who[0].toUpperCase() + who.slice(1);
        sprites.push({ name: `banner${cap}${side}Sprite`, atlas: 'fighters', x, y, w: bw, h: bh, worldW: 1.2, worldH: 1.95, source: 'own' });
        x += bw + spacing;
    }
    const ms = 128;
    for (const [name, who, colour] of [
        ['characterKnightSprite', 'knight', '#3a4a6a'],
        ['characterSkeletonSprite', 'skeleton', '#4a3a3a'],
        ['statsPlayerLeftKnight', 'knight', '#2f5fb8'],
        ['statsPlayerLeftSkeleton', 'skeleton', '#2f5fb8'],
        ['statsPlayerRightKnight', 'knight', '#b8322a'],
        ['statsPlayerRightSkeleton', 'skeleton', '#b8322a'],
    ])
        sprites.push({ name, who, colour });
    // Lay the six medallions out in a 3 x 2 block right of the banners.
    const meds = sprites.filter((s) => s.who);
    meds.forEach((m, i) => {
        const mx = x + (i % 3) * (ms + spacing), my = y + Math.floor(i / 3) * (ms + spacing);
        inner += clipped(mx, my, ms, ms, medallion(m.who, m.colour, mx, my, ms, `med${i}`));
        Object.assign(m, { atlas: 'fighters', x: mx, y: my, w: ms, h: ms, worldW: 1.2, worldH: 1.2, source: 'own' });
        delete m.who;
        delete m.colour;
    });
    const H = y + 2 * (ms + spacing);
    renderAtlas(svgDoc(W, H, inner), 'fighters.png');
    extrudeRings('fighters.png', sprites);
    writeIndex('fighters.tsv', ['Fighter parts, banners, portraits and finish icons; made by tools/assets/build-fighters.mjs (make assets), do not edit.'], [{ id: 'fighters', file: 'fighters.png', width: W, height: H }], sprites);
    console.log(`fighters: ${sprites.length} sprites`);
}
