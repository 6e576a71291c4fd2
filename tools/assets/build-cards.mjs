// Card pictures of the eight themes, one atlas each, and the card faces (back, frame, face
// background, attack and defend markers), with their index assets/art/cards.tsv.
//
// A theme's list in cards/<theme>.txt is ranked, most distinct first. A picture's index is
// its identity for the whitelists, so the ranks are dealt out over the indexes: the Easy
// indexes take the first, the Normal-only ones the next, the Hard-only ones the last.
import fs from 'node:fs';
import path from 'node:path';
import { root, here, buildDir, hasIcon, iconCell, svgDoc, renderAtlas, writeIndex, dhash, hamming, meanColour, lighten, clipped, extrudeRings, spacing } from './lib.mjs';

export const themes = ['weapons', 'armor', 'food', 'fruit', 'magic', 'nature', 'things', 'tools'];
const tagOf = { weapons: 'Weapons', armor: 'Armor', food: 'Food', fruit: 'Fruit', magic: 'Magic', nature: 'Nature', things: 'Things', tools: 'Tools' };
export const cell = 80; // pixels per picture
const pictureWorld = 30; // world units of a picture at scale 1 (the card's canvas units), inside the frame
// Two pictures are near-identical when their 64-bit hashes differ in at most nearBits bits
// and no channel of their mean colours differs by more than nearColour; the game's test
// uses the same rule on the Easy indexes.
export const nearBits = 6;
export const nearColour = 48;

const palette = ['#d8452f', '#2f7fd8', '#e0a21f', '#3aa04a', '#9a4fd0', '#1fa0a0', '#d0508a', '#7a8a9a', '#c8702a', '#5a6fd0', '#8aa82a', '#b0403a'];

// The whitelists, read from the game's own table so the two never drift apart.
export function readWhitelists() {
    const src = fs.readFileSync(path.join(root, 'match', 'PictureWhitelist.cpp'), 'utf8');
    const lengths = JSON.parse(
        fs.readFileSync(path.join(root, 'match', 'PictureWhitelist.h'), 'utf8').match(/lengths = \{([^}]*)\}/)[1].replace(/^/, '[') + ']',
    );
    const lists = {};
    themes.forEach((t, i) => {
        const spans = (kind) => {
            const m = src.match(new RegExp(`k${tagOf[t]}${kind}\\[\\] = \\{(.*?)\\};`, 's'));
            const set = new Set();
            for (const [, a, b] of m[1].matchAll(/\{(\d+),\s*(\d+)\}/g)) for (let k = +a; k <= +b && k < lengths[i]; ++k) set.add(k);
            return set;
        };
        lists[t] = { length: lengths[i], easy: spans('Easy'), normal: spans('Normal') };
    });
    return lists;
}

function readManifest(theme) {
    const rows = [];
    for (const [n, line] of fs.readFileSync(path.join(here, 'cards', `${theme}.txt`), 'utf8').split('\n').entries()) {
        const l = line.trim();
        if (!l || l.startsWith('#')) continue;
        const [src, tint] = l.split(/\s+/);
        const [set, name] = src.split(':');
        if (!hasIcon(set, name)) throw new Error(`cards/${theme}.txt:${n + 1}: no icon "${src}" in the pinned sets`);
        rows.push({ set, name, source: src, tint });
    }
    return rows;
}

// Rank order to index order: Easy indexes first, then Normal-only, then the rest.
function indexOrder(list) {
    const all = [...Array(list.length).keys()];
    return [...all.filter((i) => list.easy.has(i)), ...all.filter((i) => !list.easy.has(i) && list.normal.has(i)), ...all.filter((i) => !list.easy.has(i) && !list.normal.has(i))];
}

function faces() {
    const ink = '#2b1a0e';
    const back = (x, y, s) => {
        const c = s / 2;
        let lattice = '';
        for (let k = -s; k <= s * 2; k += s / 8)
            lattice += `<path d="M${x + k} ${y} l${s} ${s} M${x + k} ${y} l${-s} ${s}" stroke="#3d2d5c" stroke-width="3"/>`;
        return (
            `<defs><clipPath id="backclip"><rect x="${x + 6}" y="${y + 6}" width="${s - 12}" height="${s - 12}" rx="12"/></clipPath>` +
            `<radialGradient id="backglow" cx="0.5" cy="0.45" r="0.6"><stop offset="0" stop-color="#4a3a78"/><stop offset="1" stop-color="#1c1430"/></radialGradient></defs>` +
            `<rect x="${x + 2}" y="${y + 2}" width="${s - 4}" height="${s - 4}" rx="16" fill="#c89b3c" stroke="${ink}" stroke-width="4"/>` +
            `<rect x="${x + 6}" y="${y + 6}" width="${s - 12}" height="${s - 12}" rx="12" fill="url(#backglow)"/>` +
            `<g clip-path="url(#backclip)">${lattice}</g>` +
            `<rect x="${x + 14}" y="${y + 14}" width="${s - 28}" height="${s - 28}" rx="8" fill="none" stroke="#c89b3c" stroke-width="3" opacity="0.8"/>` +
            `<g transform="translate(${x + c} ${y + c})">` +
            `<circle r="${s * 0.2}" fill="#2a1f45" stroke="#e0b655" stroke-width="5"/>` +
            `<path d="M0 ${-s * 0.15} L${s * 0.045} ${-s * 0.045} L${s * 0.15} 0 L${s * 0.045} ${s * 0.045} L0 ${s * 0.15} L${-s * 0.045} ${s * 0.045} L${-s * 0.15} 0 L${-s * 0.045} ${-s * 0.045} Z" fill="#f0cf6a" stroke="${ink}" stroke-width="2"/>` +
            `</g>`
        );
    };
    // The face background: parchment lit from one corner with a few stains, so a mirrored
    // card looks different yet never wrong.
    const faceBg = (x, y, s) =>
        `<defs><radialGradient id="parch" cx="0.3" cy="0.25" r="0.95"><stop offset="0" stop-color="#fbf1d6"/><stop offset="0.6" stop-color="#ecd9aa"/><stop offset="1" stop-color="#c9a86a"/></radialGradient></defs>` +
        `<rect x="${x + 2}" y="${y + 2}" width="${s - 4}" height="${s - 4}" rx="16" fill="url(#parch)" stroke="${ink}" stroke-width="4"/>` +
        `<ellipse cx="${x + s * 0.72}" cy="${y + s * 0.78}" rx="${s * 0.16}" ry="${s * 0.1}" fill="#b8925a" opacity="0.18"/>` +
        `<ellipse cx="${x + s * 0.2}" cy="${y + s * 0.66}" rx="${s * 0.07}" ry="${s * 0.05}" fill="#b8925a" opacity="0.15"/>` +
        `<path d="M${x + s * 0.1} ${y + s * 0.9} q${s * 0.3} ${-s * 0.06} ${s * 0.55} ${-s * 0.02}" stroke="#a07a44" stroke-width="1.5" fill="none" opacity="0.35"/>`;
    // The frame: a gilt border with corner studs around a clear middle for the picture.
    const frame = (x, y, s) => {
        const studs = [
            [10, 10],
            [s - 10, 10],
            [10, s - 10],
            [s - 10, s - 10],
        ]
            .map(([u, v]) => `<circle cx="${x + u}" cy="${y + v}" r="5" fill="#f0cf6a" stroke="${ink}" stroke-width="2"/>`)
            .join('');
        return (
            `<rect x="${x + 3}" y="${y + 3}" width="${s - 6}" height="${s - 6}" rx="12" fill="none" stroke="${ink}" stroke-width="6"/>` +
            `<rect x="${x + 3}" y="${y + 3}" width="${s - 6}" height="${s - 6}" rx="12" fill="none" stroke="#c89b3c" stroke-width="3"/>` +
            `<rect x="${x + 10}" y="${y + 10}" width="${s - 20}" height="${s - 20}" rx="8" fill="none" stroke="#8a6a3a" stroke-width="1.5" opacity="0.7"/>` +
            studs
        );
    };
    const badge = (x, y, s, fill, glyph) =>
        `<g transform="translate(${x + s / 2} ${y + s / 2})"><circle r="${s / 2 - 3}" fill="${fill}" stroke="${ink}" stroke-width="3"/>` +
        `<circle r="${s / 2 - 7}" fill="none" stroke="${lighten(fill, 0.5)}" stroke-width="2"/>${glyph}</g>`;
    const sword = `<g transform="rotate(45)"><path d="M-3 -18 L0 -23 L3 -18 L3 8 L-3 8 Z" fill="#eef2f5" stroke="${ink}" stroke-width="1.5"/><rect x="-9" y="8" width="18" height="4" rx="1.5" fill="#e0b655" stroke="${ink}" stroke-width="1.5"/><rect x="-2" y="12" width="4" height="8" fill="#6a3d1e" stroke="${ink}" stroke-width="1.2"/></g>`;
    const shield = `<path d="M0 -18 L15 -12 Q15 8 0 19 Q-15 8 -15 -12 Z" fill="#eef2f5" stroke="${ink}" stroke-width="2"/><path d="M0 -12 L0 13 M-9 -4 L9 -4" stroke="#2f5fb8" stroke-width="4"/>`;
    const items = [
        { name: 'card_back', x: 0, y: 0, s: 160, world: 38, svg: back },
        { name: 'card_face_bg', x: 160 + spacing, y: 0, s: 160, world: 38, svg: faceBg },
        { name: 'card_front', x: 320 + 2 * spacing, y: 0, s: 144, world: 34, svg: frame },
        { name: 'marker_attack', x: 0, y: 160 + spacing, s: 64, world: 14, svg: (x, y, s) => badge(x, y, s, '#c8322a', sword) },
        { name: 'marker_defend', x: 64 + spacing, y: 160 + spacing, s: 64, world: 14, svg: (x, y, s) => badge(x, y, s, '#2f5fb8', shield) },
    ];
    const svg = svgDoc(512, 256, items.map((i) => clipped(i.x, i.y, i.s, i.s, i.svg(i.x, i.y, i.s))).join(''));
    renderAtlas(svg, 'card-faces.png');
    extrudeRings('card-faces.png', items.map((i) => ({ x: i.x, y: i.y, w: i.s, h: i.s })));
    return items.map((i) => ({ name: i.name, atlas: 'faces', x: i.x, y: i.y, w: i.s, h: i.s, worldW: i.world, worldH: i.world, source: 'own' }));
}

export function buildCards() {
    const lists = readWhitelists();
    const atlases = [{ id: 'faces', file: 'card-faces.png', width: 512, height: 256 }];
    const sprites = faces();
    const used = new Map();
    const report = [];
    for (const theme of themes) {
        const list = lists[theme];
        const rows = readManifest(theme);
        if (rows.length !== list.length) throw new Error(`cards/${theme}.txt lists ${rows.length} pictures; the theme needs ${list.length}`);
        for (const r of rows) {
            if (used.has(r.source)) throw new Error(`${r.source} is in both ${used.get(r.source)} and ${theme}`);
            used.set(r.source, theme);
        }
        const order = indexOrder(list);
        const byIndex = new Array(list.length);
        rows.forEach((r, rank) => (byIndex[order[rank]] = { ...r, rank }));
        const cols = 11, rowsN = Math.ceil(list.length / cols);
        // Game icons carry their own margin; emoji fill their box and get a small one.
        const pitch = cell + spacing, w = cols * pitch - spacing, h = rowsN * pitch - spacing;
        let inner = '';
        byIndex.forEach((r, i) => {
            r.x = (i % cols) * pitch;
            r.y = Math.floor(i / cols) * pitch;
            const pad = r.set === 'gi' ? 0 : Math.round(cell * 0.05);
            inner += clipped(r.x, r.y, cell, cell, iconCell(r.set, r.name, { x: r.x + pad, y: r.y + pad, size: cell - 2 * pad, tint: r.tint ?? palette[(r.rank * 5) % palette.length], id: `${theme}${i}` }));
        });
        const file = `cards-${theme}.png`;
        const img = renderAtlas(svgDoc(w, h, inner), file);
        extrudeRings(file, byIndex.map((r) => ({ x: r.x, y: r.y, w: cell, h: cell })));
        atlases.push({ id: theme, file, width: w, height: h });
        byIndex.forEach((r, i) => {
            sprites.push({ name: `${theme}_${i}`, atlas: theme, x: r.x, y: r.y, w: cell, h: cell, worldW: pictureWorld, worldH: pictureWorld, source: r.source });
            r.hash = dhash(img, r.x, r.y, cell, cell);
            r.colour = meanColour(img, r.x, r.y, cell, cell);
        });
        for (let a = 0; a < byIndex.length; ++a)
            for (let b = a + 1; b < byIndex.length; ++b) {
                const d = hamming(byIndex[a].hash, byIndex[b].hash);
                const dc = Math.max(...byIndex[a].colour.map((v, c) => Math.abs(v - byIndex[b].colour[c])));
                if (d > nearBits || dc > nearColour) continue;
                const easy = list.easy.has(a) && list.easy.has(b);
                report.push(`${easy ? 'EASY ' : ''}${theme} ${a} ${byIndex[a].source} ~ ${b} ${byIndex[b].source}: ${d} bits, colour ${Math.round(dc)}`);
            }
        fs.writeFileSync(path.join(buildDir, `cards-${theme}.manifest.txt`), byIndex.map((r, i) => `${i}\t${r.source}`).join('\n') + '\n');
    }
    writeIndex('cards.tsv', ['Card pictures and faces; made by tools/assets/build-cards.mjs (make assets), do not edit.'], atlases, sprites);
    console.log(`cards: ${sprites.length} sprites in ${atlases.length} atlases`);
    if (report.length) console.log(`cards: near pairs (at most ${nearBits} of 64 hash bits and ${nearColour} in colour apart):\n  ` + report.join('\n  '));
    if (report.some((l) => l.startsWith('EASY'))) throw new Error('near-identical pictures on Easy indexes; move one of each pair in its list');
}
