#!/usr/bin/env node
// Writes stars/star_magnitudes.cpp, the visual magnitudes of the 57
// navigational stars and of Polaris, from the star file of the Swiss
// ephemeris data (Debian package swe-basic-data), whose magnitudes are the
// Johnson V magnitudes of the SIMBAD astronomical database (file history:
// "File updated with data from the SIMBAD Astronomical Database", 2016-2018).
//
// Run by hand, never at build time:
//
//   node scripts/gen_star_magnitudes.mjs /usr/share/libswe/ephe/sefstars.txt stars/star_magnitudes.cpp
//   node scripts/gen_star_magnitudes.mjs --verify stars/star_magnitudes.cpp
//
// Each star is found by its name in the file and checked against its Bayer
// designation (the file's second field), so that a star of the same name in
// another constellation cannot be taken; every record of that name must
// carry the same magnitude; a magnitude outside -1.5..3.5 (the range of the
// navigational stars) stops the script.  The written table carries a
// SHA-256 checksum of its lines, which --verify recomputes.
import { readFileSync, writeFileSync } from 'node:fs';

import { TABLE_MARKER, checksumLine, generatorOperands } from './lib/checked_table.mjs';

// Catalogue index order (stars/catalogue.cpp), the name the star file uses
// and the designation it must carry.  Polaris comes last.
const STARS = [
  ['Acamar', 'th-1Eri'], ['Achernar', 'alEri'], ['Acrux', 'alCru'],
  ['Adhara', 'epCMa'], ['Aldebaran', 'alTau'], ['Alioth', 'epUMa'],
  ['Alkaid', 'etUMa'], ['Alnair', 'alGru'], ['Alnilam', 'epOri'],
  ['Alphard', 'alHya'], ['Alphecca', 'alCrB'], ['Alpheratz', 'alAnd'],
  ['Altair', 'alAql'], ['Ankaa', 'alPhe'], ['Antares', 'alSco'],
  ['Arcturus', 'alBoo'], ['Atria', 'alTrA'], ['Avior', 'epCar'],
  ['Bellatrix', 'gaOri'], ['Betelgeuse', 'alOri'], ['Canopus', 'alCar'],
  ['Capella', 'alAur'], ['Deneb', 'alCyg'], ['Denebola', 'beLeo'],
  ['Diphda', 'beCet'], ['Dubhe', 'alUMa'], ['Elnath', 'beTau'],
  ['Eltanin', 'gaDra'], ['Enif', 'epPeg'], ['Fomalhaut', 'alPsA'],
  ['Gacrux', 'gaCru'], ['Gienah', 'gaCrv'], ['Hadar', 'beCen'],
  ['Hamal', 'alAri'], ['Kaus Australis', 'epSgr'], ['Kochab', 'beUMi'],
  ['Markab', 'alPeg'], ['Menkar', 'alCet'], ['Menkent', 'thCen'],
  ['Miaplacidus', 'beCar'], ['Mirfak', 'alPer'], ['Nunki', 'siSgr'],
  ['Peacock', 'alPav'], ['Pollux', 'beGem'], ['Procyon', 'alCMi'],
  ['Rasalhague', 'alOph'], ['Regulus', 'alLeo'], ['Rigel', 'beOri'],
  ['Rigil Kentaurus', 'alCen'], ['Sabik', 'etOph'], ['Schedar', 'alCas'],
  ['Shaula', 'laSco'], ['Sirius', 'alCMa'], ['Spica', 'alVir'],
  ['Suhail', 'laVel'], ['Vega', 'alLyr'], ['Zubenelgenubi', 'al-2Lib'],
  ['Polaris', 'alUMi'],
];

function fail(message) {
  console.error(`gen_star_magnitudes: ${message}`);
  process.exit(1);
}

const [source, output] = generatorOperands('gen_star_magnitudes.mjs', 'SEFSTARS OUTPUT', 2);

const records = new Map();
for (const line of readFileSync(source, 'latin1').split('\n')) {
  if (line.startsWith('#') || line.trim() === '') continue;
  const f = line.split(',').map((s) => s.trim());
  if (f.length < 14) continue;
  const key = f[0];
  if (!records.has(key)) records.set(key, []);
  records.get(key).push({ designation: f[1], magnitude: Number(f[13]) });
}

const rows = STARS.map(([name, designation], index) => {
  const found = (records.get(name) || []).filter((r) => r.designation === designation);
  if (found.length === 0) fail(`${name} (${designation}) is not in ${source}`);
  const magnitude = found[0].magnitude;
  if (found.some((r) => r.magnitude !== magnitude)) fail(`${name}: records disagree`);
  if (!Number.isFinite(magnitude) || magnitude < -1.5 || magnitude > 3.5) {
    fail(`${name}: magnitude ${magnitude} out of range`);
  }
  return { index, name, designation, magnitude };
});

const lines = rows.map((r) => {
  const where = r.index < 57 ? `// ${String(r.index).padStart(2)} ` : '//   ';
  const value = r.magnitude.toFixed(2).padStart(6);
  return `    ${value},  ${where} ${r.name} (${r.designation})`;
});

const text = `// Visual magnitudes of the 57 navigational stars and of Polaris.
//
// Written by scripts/gen_star_magnitudes.mjs from ${source.replace(/.*\//, '')}
// (Debian package swe-basic-data): the Johnson V magnitudes of the SIMBAD
// astronomical database that the file carries.  Do not edit by hand.
${checksumLine(lines)}
#include "stars/star_magnitudes.h"

namespace stars {

namespace {

// Catalogue index order, then Polaris.
constexpr double kMagnitudes[StarCount + 1] = {
${TABLE_MARKER}
${lines.join('\n')}
${TABLE_MARKER}
};

}  // namespace

double StarMagnitude(int index) {
  return index >= 0 && index < StarCount ? kMagnitudes[index] : kNoMagnitude;
}

double PolarisMagnitude() { return kMagnitudes[StarCount]; }

}  // namespace stars
`;
writeFileSync(output, text);
console.log(`wrote ${rows.length} magnitudes to ${output}`);
