// The ten critters in side view, facing right: a body (legs, head, feelers) and a wing drawn
// apart, so the wing can flap; the glow-worm also has a glow. One atlas, index
// assets/art/critters.tsv.
import { svgDoc, renderAtlas, writeIndex, lighten, darken, clipped, extrudeRings, spacing } from './lib.mjs';

const C = 128; // cell
const ink = '#1e140c';

// Shapes in a 128 cell, body centred at (64, 72).
const kinds = [
    { name: 'FunBeetle', body: '#2f5a34', head: '#1e3a22', shell: true, wing: '#cfe3d0', legs: 3, len: 40, tall: 26 },
    { name: 'FunBumblebee', body: '#f2c21c', head: '#2a2018', stripes: '#2a2018', fuzzy: true, wing: '#e8f4ff', legs: 3, len: 36, tall: 28 },
    { name: 'FunCrane', body: '#9a8a66', head: '#7a6a4a', thin: true, wing: '#f0f0e0', legs: 3, len: 44, tall: 9, longLegs: true },
    { name: 'FunGadfly', body: '#6a5a40', head: '#4a3a28', eyes: '#3aa05a', wing: '#dde8f0', legs: 3, len: 34, tall: 20 },
    { name: 'FunGlowWorm', body: '#6a5a3a', head: '#3a3020', tail: '#d8ff5a', wing: '#e8eed8', legs: 3, len: 34, tall: 16, glow: '#e8ff70' },
    { name: 'FunLadyBird', body: '#d8281e', head: '#1e140c', shell: true, dots: true, wing: '#f4e8e0', legs: 3, len: 34, tall: 26 },
    { name: 'FunMosquito', body: '#4a4a52', head: '#3a3a42', thin: true, proboscis: true, wing: '#eef2f8', legs: 3, len: 34, tall: 8, longLegs: true },
    { name: 'FunMoth', body: '#b8a888', head: '#8a7a5a', fuzzy: true, wing: '#d8c8a0', wingSolid: true, legs: 3, len: 30, tall: 18 },
    { name: 'FunRobber', body: '#4a3a2a', head: '#3a2a1a', thin: true, beard: true, wing: '#e6ecf0', legs: 3, len: 46, tall: 12 },
    { name: 'FunWasp', body: '#f0b010', head: '#1e140c', stripes: '#1e140c', waist: true, wing: '#f0f6ff', legs: 3, len: 40, tall: 18 },
];

function bodySvg(k, x, y) {
    const cx = x + 62, cy = y + 74;
    let s = '';
    // Legs first, behind the body.
    const legLen = k.longLegs ? 44 : 18;
    for (let i = 0; i < k.legs; ++i) {
        const lx = cx - 6 + i * 9;
        const knee = `${lx - 6 + i * 5} ${cy + legLen * 0.55}`;
        s += `<path d="M${lx} ${cy + 4} L${knee} L${lx - 10 + i * 8} ${cy + legLen}" stroke="${ink}" stroke-width="2.6" fill="none" stroke-linecap="round" stroke-linejoin="round"/>`;
    }
    // Abdomen behind (left), thorax in the middle, head in front (right).
    const ax = cx - k.len * 0.45, ar = k.len * 0.55, at = k.tall * 0.5;
    const abdomen = k.waist ? `<ellipse cx="${ax - 4}" cy="${cy + 2}" rx="${ar}" ry="${at}"/>` : `<ellipse cx="${ax}" cy="${cy}" rx="${ar}" ry="${at}"/>`;
    s += `<g fill="${k.body}" stroke="${ink}" stroke-width="3">${abdomen}</g>`;
    if (k.stripes)
        for (let i = 0; i < 3; ++i) s += `<path d="M${ax - ar * 0.55 + i * ar * 0.42} ${cy - at * 0.9} q4 ${at * 0.9} 0 ${at * 1.8}" stroke="${k.stripes}" stroke-width="${ar * 0.16}" fill="none"/>`;
    if (k.tail) s += `<ellipse cx="${ax - ar * 0.6}" cy="${cy + 1}" rx="${ar * 0.42}" ry="${at * 0.85}" fill="${k.tail}" stroke="${ink}" stroke-width="2"/>`;
    if (k.shell) {
        s += `<path d="M${cx - k.len * 0.9} ${cy + 4} Q${cx - 10} ${cy - k.tall * 1.25} ${cx + 12} ${cy + 2} Z" fill="${k.body}" stroke="${ink}" stroke-width="3"/>`;
        s += `<path d="M${cx - k.len * 0.75} ${cy - 3} Q${cx - 16} ${cy - k.tall * 0.95} ${cx + 2} ${cy - 4}" stroke="${lighten(k.body, 0.45)}" stroke-width="3" fill="none" opacity="0.8"/>`;
        if (k.dots) for (const [u, v] of [[-30, -8], [-16, -14], [-8, -4], [-24, 0]]) s += `<circle cx="${cx + u}" cy="${cy + v}" r="4" fill="${ink}"/>`;
    }
    s += `<ellipse cx="${cx + 8}" cy="${cy - 1}" rx="${k.thin ? 9 : 12}" ry="${Math.max(7, k.tall * 0.42)}" fill="${k.body}" stroke="${ink}" stroke-width="3"/>`;
    if (k.fuzzy) for (let i = 0; i < 10; ++i) s += `<circle cx="${cx + 2 + (i % 5) * 3}" cy="${cy - 8 + Math.floor(i / 5) * 6}" r="1.4" fill="${darken(k.body, 0.3)}"/>`;
    const hx = cx + 24;
    s += `<circle cx="${hx}" cy="${cy - 2}" r="${k.thin ? 7 : 9}" fill="${k.head}" stroke="${ink}" stroke-width="3"/>`;
    s += `<circle cx="${hx + 3}" cy="${cy - 5}" r="${k.eyes ? 5 : 3}" fill="${k.eyes ?? '#ffffff'}" stroke="${ink}" stroke-width="1.5"/>`;
    if (k.proboscis) s += `<path d="M${hx + 6} ${cy + 1} L${hx + 26} ${cy + 8}" stroke="${ink}" stroke-width="2"/>`;
    if (k.beard) s += `<path d="M${hx + 4} ${cy + 4} q6 6 2 10" stroke="#d8c8a0" stroke-width="3" fill="none"/>`;
    // Feelers.
    s += `<path d="M${hx + 2} ${cy - 10} q6 -16 18 -18 M${hx - 2} ${cy - 10} q2 -16 10 -22" stroke="${ink}" stroke-width="2" fill="none" stroke-linecap="round"/>`;
    return s;
}

// A wing whose root is at the bottom middle of its cell: the game pivots it there.
function wingSvg(k, x, y) {
    const rx = x + 64, ry = y + 120;
    const long = k.thin ? 96 : 84, wide = k.wingSolid ? 54 : 34;
    const fill = k.wingSolid ? k.wing : lighten(k.wing, 0.2);
    const opacity = k.wingSolid ? 0.95 : 0.65;
    let s = `<path d="M${rx} ${ry} C${rx - wide} ${ry - long * 0.5} ${rx - wide * 0.7} ${ry - long} ${rx - 6} ${ry - long} C${rx + wide * 0.6} ${ry - long} ${rx + wide * 0.5} ${ry - long * 0.45} ${rx} ${ry} Z" fill="${fill}" fill-opacity="${opacity}" stroke="${ink}" stroke-width="2.5"/>`;
    s += `<path d="M${rx} ${ry} L${rx - 8} ${ry - long * 0.8} M${rx} ${ry} L${rx + 8} ${ry - long * 0.6}" stroke="${darken(k.wing, 0.35)}" stroke-width="1.5" opacity="0.7"/>`;
    if (k.wingSolid) s += `<circle cx="${rx - 6}" cy="${ry - long * 0.6}" r="8" fill="${darken(k.wing, 0.35)}"/><circle cx="${rx - 6}" cy="${ry - long * 0.6}" r="3.5" fill="${lighten(k.wing, 0.5)}"/>`;
    return s;
}

function glowSvg(k, x, y) {
    return `<defs><radialGradient id="glow${k.name}"><stop offset="0" stop-color="${k.glow}" stop-opacity="0.95"/><stop offset="1" stop-color="${k.glow}" stop-opacity="0"/></radialGradient></defs><circle cx="${x + 64}" cy="${y + 64}" r="62" fill="url(#glow${k.name})"/>`;
}

export function buildCritters() {
    const P = C + spacing, cols = 10, rows = 3, W = cols * P - spacing, H = rows * P - spacing;
    let inner = '';
    const sprites = [];
    kinds.forEach((k, i) => {
        const x = i * P;
        inner += clipped(x, 0, C, C, bodySvg(k, x, 0)) + clipped(x, P, C, C, wingSvg(k, x, P));
        // A critter is 2 x 2 world units at scale 1; the game flies them at 0.2 to 0.4.
        sprites.push({ name: `critter.${k.name}.body`, atlas: 'critters', x, y: 0, w: C, h: C, worldW: 2, worldH: 2, source: 'own' });
        sprites.push({ name: `critter.${k.name}.wing`, atlas: 'critters', x, y: P, w: C, h: C, worldW: 2, worldH: 2, source: 'own' });
        if (k.glow) {
            inner += clipped(x, 2 * P, C, C, glowSvg(k, x, 2 * P));
            sprites.push({ name: `critter.${k.name}.glow`, atlas: 'critters', x, y: 2 * P, w: C, h: C, worldW: 2.4, worldH: 2.4, source: 'own' });
        }
    });
    renderAtlas(svgDoc(W, H, inner), 'critters.png');
    extrudeRings('critters.png', sprites);
    writeIndex('critters.tsv', ['Critters, bodies and wings apart; made by tools/assets/build-critters.mjs (make assets), do not edit.'], [{ id: 'critters', file: 'critters.png', width: W, height: H }], sprites);
    console.log(`critters: ${sprites.length} sprites`);
}
