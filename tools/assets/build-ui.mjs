// The interface pieces, named as the screens name them: buttons in three styles (wide, big
// square, small square; normal and hovered), slider handle and tracks, the turn arrow, the
// top-panel backgrounds, HUD icons, button pictograms, the card-theme pictures, the quest
// pictures, a menu panel and the two intro logos; and the application icon. Two atlases,
// the intros' logos apart, in index assets/art/ui.tsv; the icon is assets/varnholt.png.
import fs from 'node:fs';
import path from 'node:path';
import { iconCell, svgDoc, renderAtlas, writeIndex, lighten, darken, root, artDir, clipped, extrudeRings, spacing } from './lib.mjs';

const ink = '#1e140c';
const gold = '#e0b655';
const PPU = 96; // reference pixels per world unit
// A simple shelf packer: items go left to right in rows of width W.
function packer(W) {
    let x = 0, y = 0, row = 0;
    return (w, h) => {
        if (x + w > W) (x = 0), (y += row + spacing), (row = 0);
        const at = { x, y };
        x += w + spacing;
        row = Math.max(row, h);
        return at;
    };
}

const styles = [
    { face: '#8a5a2e', rim: gold }, // 1: wood and gold
    { face: '#2f5fb8', rim: '#cfd8e6' }, // 2: blue and silver
    { face: '#a8322a', rim: gold }, // 3: red and gold
];

function button(x, y, w, h, style, hovered, id) {
    const face = hovered ? lighten(style.face, 0.22) : style.face;
    const r = Math.min(w, h) * 0.22;
    let s = `<defs><linearGradient id="${id}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="${lighten(face, 0.25)}"/><stop offset="0.5" stop-color="${face}"/><stop offset="1" stop-color="${darken(face, 0.3)}"/></linearGradient></defs>`;
    if (hovered) s += `<rect x="${x + 1}" y="${y + 1}" width="${w - 2}" height="${h - 2}" rx="${r + 2}" fill="#fff4c0" opacity="0.55"/>`;
    s += `<rect x="${x + 4}" y="${y + 4}" width="${w - 8}" height="${h - 8}" rx="${r}" fill="url(#${id})" stroke="${ink}" stroke-width="4"/>`;
    s += `<rect x="${x + 9}" y="${y + 9}" width="${w - 18}" height="${h - 18}" rx="${r * 0.7}" fill="none" stroke="${style.rim}" stroke-width="${hovered ? 4 : 3}"/>`;
    return s;
}

function pictogram(x, y, s, name, tint = '#f4ead0', id) {
    return iconCell('gi', name, { x, y, size: s, tint, id });
}

export function buildUi() {
    const items = [];
    const add = (name, w, h, svg, source = 'own') => items.push({ name, w, h, svg, source });
    // Buttons: wide 3 x 2, big square 3 x 2, small square 1 x 2.
    styles.forEach((st, i) => {
        add(`buttonNormalSprite${i + 1}`, 320, 88, (x, y, w, h) => button(x, y, w, h, st, false, `bn${i}`));
        add(`buttonHoveredSprite${i + 1}`, 320, 88, (x, y, w, h) => button(x, y, w, h, st, true, `bh${i}`));
    });
    styles.forEach((st, i) => {
        add(`buttonSquareBigNormalSprite${i + 1}`, 144, 144, (x, y, w, h) => button(x, y, w, h, st, false, `sbn${i}`));
        add(`buttonSquareBigHoveredSprite${i + 1}`, 144, 144, (x, y, w, h) => button(x, y, w, h, st, true, `sbh${i}`));
    });
    add('buttonSquareSmallNormalSprite1', 88, 88, (x, y, w, h) => button(x, y, w, h, styles[0], false, 'ssn'));
    add('buttonSquareSmallHoveredSprite1', 88, 88, (x, y, w, h) => button(x, y, w, h, styles[0], true, 'ssh'));
    // Sliders: handle normal and hovered, track normal and hovered.
    const knob = (hovered) => (x, y, w) =>
        `<circle cx="${x + w / 2}" cy="${y + w / 2}" r="${w / 2 - 4}" fill="${hovered ? '#f4d77a' : gold}" stroke="${ink}" stroke-width="4"/><circle cx="${x + w / 2}" cy="${y + w / 2}" r="${w / 4}" fill="none" stroke="${darken(gold, 0.35)}" stroke-width="3"/>`;
    add('sliderNormalSprite', 64, 64, knob(false));
    add('sliderHoveredSprite', 64, 64, knob(true));
    const track = (hovered) => (x, y, w, h) =>
        `<rect x="${x + 3}" y="${y + 3}" width="${w - 6}" height="${h - 6}" rx="${h / 2 - 3}" fill="${hovered ? '#5a4128' : '#3a2a1a'}" stroke="${hovered ? '#f4d77a' : ink}" stroke-width="4"/><rect x="${x + 12}" y="${y + h / 2 - 3}" width="${w - 24}" height="6" rx="3" fill="${darken(gold, 0.2)}"/>`;
    add('sliderBGSprite', 480, 40, track(false));
    add('sliderBGHoveredSprite', 480, 40, track(true));
    // The turn arrow points up; the HUD turns it to a side.
    add('wheelSpinArrow', 96, 160, (x, y, w, h) => `<path d="M${x + w / 2} ${y + 6} L${x + w - 8} ${y + h * 0.45} H${x + w * 0.66} V${y + h - 8} H${x + w * 0.34} V${y + h * 0.45} H${x + 8} Z" fill="${gold}" stroke="${ink}" stroke-width="5" stroke-linejoin="round"/><path d="M${x + w / 2} ${y + 22} L${x + w * 0.7} ${y + h * 0.42}" stroke="#fff4c0" stroke-width="4" opacity="0.7"/>`);
    // Top-panel backgrounds: the side whose turn it is glows in its colour.
    const topPanel = (glow) => (x, y, w, h) =>
        `<rect x="${x + 3}" y="${y + 3}" width="${w - 6}" height="${h - 6}" rx="18" fill="#2a1e14" stroke="${ink}" stroke-width="4" opacity="0.92"/>` +
        (glow ? `<rect x="${x + 9}" y="${y + 9}" width="${w - 18}" height="${h - 18}" rx="14" fill="none" stroke="${glow}" stroke-width="6"/>` : `<rect x="${x + 9}" y="${y + 9}" width="${w - 18}" height="${h - 18}" rx="14" fill="none" stroke="#6a5a44" stroke-width="3"/>`);
    add('topMenuBGLeftAct', 560, 112, topPanel('#4a8ae8'));
    add('topMenuBGRightAct', 560, 112, topPanel('#e8504a'));
    add('topMenuBGnot', 560, 112, topPanel(null));
    add('menuPanelSprite', 256, 256, (x, y, w, h) => `<rect x="${x + 4}" y="${y + 4}" width="${w - 8}" height="${h - 8}" rx="26" fill="#f0e0b8" stroke="${ink}" stroke-width="5"/><rect x="${x + 14}" y="${y + 14}" width="${w - 28}" height="${h - 28}" rx="18" fill="none" stroke="#b08a4a" stroke-width="3"/>`);
    // HUD icons and button pictograms from the icon set.
    const icons = [
        ['hudLivesIcon', 'hearts', '#d8322a'],
        ['hudAttackIcon', 'crossed-swords', '#d8dee6'],
        ['hudDefendIcon', 'shield', '#4a8ae8'],
        ['hudPairsIcon', 'card-pickup', '#f0e0b8'],
        ['hudRoundIcon', 'sword-clash', '#e0b655'],
        ['hudClockIcon', 'sands-of-time', '#e0b655'],
        ['buttonIconPrev', 'previous-button'],
        ['buttonIconNext', 'next-button'],
        ['buttonIconBack', 'return-arrow'],
        ['buttonIconStart', 'play-button'],
        ['buttonIconClassic', 'card-play'],
        ['buttonIconBattle', 'crossed-swords'],
        ['buttonIconRelax', 'meditation'],
        ['buttonIconSettings', 'cog'],
        ['buttonIconYes', 'check-mark', '#7ad05a'],
        ['buttonIconNo', 'cancel', '#e8504a'],
        ['buttonIconPause', 'pause-button'],
        ['buttonIconResume', 'play-button'],
        ['buttonIconRestart', 'anticlockwise-rotation'],
        ['buttonIconQuit', 'exit-door'],
        ['buttonIconLogin', 'person'],
        ['buttonIconLogout', 'power-button'],
        ['buttonIconAchievements', 'trophy-cup', '#e0b655'],
    ];
    for (const [name, icon, tint] of icons) add(name, 72, 72, (x, y, w) => pictogram(x, y, w, icon, tint, name), `gi:${icon}`);
    // Card-theme pictures: 0..5 food .. tools, 6 weapons, 7 armor, 8 random, 9 mixed; the
    // greyed forms of 0..5 carry a padlock.
    const themes = [
        ['food', 'gi', 'roast-chicken', '#d8902a'],
        ['fruit', 'gi', 'shiny-apple', '#d8322a'],
        ['magic', 'gi', 'crystal-ball', '#9a4fd0'],
        ['nature', 'gi', 'oak', '#3aa04a'],
        ['things', 'gi', 'locked-chest', '#c8702a'],
        ['tools', 'gi', 'claw-hammer', '#b07840'],
        ['weapons', 'gi', 'broadsword', '#c8d0da'],
        ['armor', 'gi', 'visored-helm', '#aab6c4'],
        ['random', 'gi', 'perspective-dice-six-faces-random', '#f0e0b8'],
        ['mixed', 'gi', 'card-random', '#e0b655'],
    ];
    const plate = (x, y, s, fill) => `<rect x="${x + 4}" y="${y + 4}" width="${s - 8}" height="${s - 8}" rx="20" fill="${fill}" stroke="${ink}" stroke-width="4"/><rect x="${x + 11}" y="${y + 11}" width="${s - 22}" height="${s - 22}" rx="14" fill="none" stroke="${gold}" stroke-width="3"/>`;
    themes.forEach(([, set, icon, tint], i) =>
        add(`dlcAvailableIcons_${i}`, 128, 128, (x, y, s) => plate(x, y, s, '#3a2a4a') + iconCell(set, icon, { x: x + 20, y: y + 20, size: s - 40, tint, id: `dlc${i}` }), `${set}:${icon}`),
    );
    themes.slice(0, 6).forEach(([, set, icon], i) =>
        add(`dlcUnavailableIcons_${i}`, 128, 128, (x, y, s) => plate(x, y, s, '#3a3a3e') + iconCell(set, icon, { x: x + 20, y: y + 20, size: s - 40, tint: '#7a7a80', id: `dlcu${i}` }) + iconCell('gi', 'padlock', { x: x + s * 0.52, y: y + s * 0.52, size: s * 0.4, tint: '#e0b655', id: `dlcl${i}` }), `${set}:${icon}`),
    );
    // Quest pictures, one per quest, and the locked one.
    const quests = ['trophy-cup', 'laurels-trophy', 'medal', 'podium-winner', 'rank-3', 'star-medal', 'crowned-heart', 'two-coins', 'checkered-flag', 'stars-stack', 'falling-star', 'round-star', 'mighty-force', 'crown-coin', 'queen-crown', 'skull-crossed-bones', 'lotus', 'open-book'];
    const medalTints = ['#e0b655', '#c8d0da', '#c8702a'];
    quests.forEach((icon, i) =>
        add(`achievementsUnlockedSprites_${i}`, 112, 112, (x, y, s) => `<circle cx="${x + s / 2}" cy="${y + s / 2}" r="${s / 2 - 4}" fill="#2f3f6a" stroke="${ink}" stroke-width="4"/>` + iconCell('gi', icon, { x: x + 18, y: y + 18, size: s - 36, tint: medalTints[i % 3], id: `q${i}` }), `gi:${icon}`),
    );
    add('achievementsLockedSprite', 112, 112, (x, y, s) => `<circle cx="${x + s / 2}" cy="${y + s / 2}" r="${s / 2 - 4}" fill="#3a3a3e" stroke="${ink}" stroke-width="4"/>` + iconCell('gi', 'padlock', { x: x + 24, y: y + 24, size: s - 48, tint: '#8a8a90', id: 'qlock' }), 'gi:padlock');
    // Logos: the game's name over crossed swords, and the studio's own mark.
    add('introLogo', 640, 240, (x, y, w, h) =>
        iconCell('gi', 'crossed-swords', { x: x + w / 2 - 110, y: y + 5, size: 220, tint: '#c8d0da', id: 'logo' }) +
        `<text x="${x + w / 2}" y="${y + h * 0.66}" font-family="DejaVu Serif" font-weight="bold" font-size="96" text-anchor="middle" fill="${gold}" stroke="${ink}" stroke-width="6" paint-order="stroke">VARNHOLT</text>`, 'gi:crossed-swords');
    add('introCompanyLogo', 256, 256, (x, y, w) =>
        `<circle cx="${x + w / 2}" cy="${y + w / 2}" r="${w / 2 - 6}" fill="#2a1e14" stroke="${gold}" stroke-width="8"/>` +
        `<path d="M${x + w * 0.3} ${y + w * 0.68} L${x + w * 0.5} ${y + w * 0.26} L${x + w * 0.7} ${y + w * 0.68} Z" fill="none" stroke="${gold}" stroke-width="10" stroke-linejoin="round"/><circle cx="${x + w / 2}" cy="${y + w * 0.56}" r="${w * 0.07}" fill="${gold}"/>`);
    // The intros' two logos have an atlas of their own: the first frame shows the studio's
    // mark, and reading the whole interface atlas for it would hold that frame back.
    const intro = new Set(['introLogo', 'introCompanyLogo']);
    const atlases = [];
    const sprites = [];
    for (const [id, group] of [['ui', items.filter((it) => !intro.has(it.name))], ['intro', items.filter((it) => intro.has(it.name))]]) {
        // Tallest first keeps the shelves full; of a few widths the one with the least area
        // wins, since every pixel of an atlas takes memory once it is loaded.
        const sorted = [...group].sort((a, b) => b.h - a.h || b.w - a.w);
        const layout = (W) => {
            const place = packer(W);
            const at = sorted.map((it) => place(it.w, it.h));
            return { W, at, H: Math.max(...at.map((p, i) => p.y + sorted[i].h)) };
        };
        const widest = Math.max(...sorted.map((it) => it.w));
        const widths = [768, 896, 1024, 1152, 1280].filter((w) => w >= widest);
        const { W, at, H } = widths.map(layout).reduce((a, b) => (b.W * b.H < a.W * a.H ? b : a));
        const own = [];
        let inner = '';
        sorted.forEach((it, i) => {
            inner += clipped(at[i].x, at[i].y, it.w, it.h, it.svg(at[i].x, at[i].y, it.w, it.h));
            own.push({ name: it.name, atlas: id, x: at[i].x, y: at[i].y, w: it.w, h: it.h, worldW: it.w / PPU, worldH: it.h / PPU, source: it.source });
        });
        const file = id === 'ui' ? 'ui.png' : 'intro.png';
        renderAtlas(svgDoc(W, H, inner), file);
        extrudeRings(file, own);
        atlases.push({ id, file, width: W, height: H });
        sprites.push(...own);
    }
    writeIndex('ui.tsv', ['Interface pieces; made by tools/assets/build-ui.mjs (make assets), do not edit.'], atlases, sprites);

    // The application icon: a card back with crossed swords, 256 px.
    const icon = svgDoc(256, 256,
        `<rect x="16" y="16" width="224" height="224" rx="36" fill="#2a1f45" stroke="${ink}" stroke-width="8"/><rect x="28" y="28" width="200" height="200" rx="26" fill="none" stroke="${gold}" stroke-width="6"/>` +
        iconCell('gi', 'crossed-swords', { x: 48, y: 48, size: 160, tint: '#d8dee6', id: 'app' }));
    renderAtlas(icon, 'varnholt-icon.png');
    fs.renameSync(path.join(artDir, 'varnholt-icon.png'), path.join(root, 'assets', 'varnholt.png'));
    console.log(`ui: ${sprites.length} sprites; application icon`);
}
