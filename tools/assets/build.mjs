// The art step of `make assets`: every atlas and index in assets/art/, then the credits.
import { buildCards } from './build-cards.mjs';
import { buildBattlegrounds } from './build-battlegrounds.mjs';
import { buildCritters } from './build-critters.mjs';
import { buildFighters } from './build-fighters.mjs';
import { buildUi } from './build-ui.mjs';

const steps = { cards: buildCards, battlegrounds: buildBattlegrounds, critters: buildCritters, fighters: buildFighters, ui: buildUi };
const only = process.argv.slice(2);
try {
    for (const [name, step] of Object.entries(steps)) if (!only.length || only.includes(name)) step();
} catch (e) {
    console.error(`art: ${e.message}`);
    process.exit(1);
}
