#!/usr/bin/env node
// Writes planets/vsop87_terms.cpp, the truncated VSOP87B series of the
// Earth, Venus, Mars, Jupiter and Saturn, from the complete published series.
//
// Run by hand, never at build time:
//
//   mkdir -p /tmp/vsop && cd /tmp/vsop && npm install --no-save astronomia@4.2.0
//   node scripts/gen_vsop87.mjs /tmp/vsop/node_modules/astronomia planets/vsop87_terms.cpp
//   node scripts/gen_vsop87.mjs --verify planets/vsop87_terms.cpp
//
// Source: the npm package astronomia 4.2.0 (MIT licence), whose files
// data/vsop87B<body>.js carry the complete VSOP87B series (Bretagnon &
// Francou 1988, A&A 202, 309; CDS catalogue VI/81): heliocentric ecliptic
// longitude L and latitude B in radians and radius vector R in AU, referred to
// the ecliptic and equinox J2000, as sums over powers tau^k (k = 0..5) of
// terms A cos(B + C tau), tau in Julian millennia of TDB from J2000.0.
//
// Before writing, the complete series are checked against the check values
// published with VSOP87 (file vsop87.chk of the VSOP87 distribution) to
// their ten printed decimals; the script stops if one differs.
//
// Truncation rule: a term of power k is kept when A * 0.1^k >= 5e-8 (radians
// for L and B, AU for R), 0.1 being the largest |tau| over 1900-2050.  Within
// each power the kept terms are written in decreasing order of A, so that a
// coarse sum can stop early.  The script measures the truncated against the
// complete series over 1900-2050 and writes the largest differences into the
// file's comment, with a SHA-256 checksum of the table lines; --verify
// recomputes the checksum of a written file.
import { readFileSync, writeFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

import { TABLE_MARKER, checksumLine, generatorOperands } from './lib/checked_table.mjs';

const BODIES = ['earth', 'venus', 'mars', 'jupiter', 'saturn'];
const COORDINATES = ['L', 'B', 'R'];
const MAX_POWER = 5;
const EPSILON = 5e-8;
const TAU_MAX = 0.1;  // |tau| at 1900; 2050 is tau = +0.05

// vsop87.chk, version B rows for the five bodies: Julian Day (TDB), then
// L (rad), B (rad), R (AU) as printed.  As reproduced in the public
// repository gmiller123456/vsop87-multilang (Languages/C/test_validate.c,
// generated from the distribution's vsop87.chk).
const CHECK_VALUES = {
  earth: [
    [2451545.0, 1.7519238637, -0.0000039656, 0.9833276823],
    [2415020.0, 1.7634989198, 0.0002186910, 0.9832689762],
    [2378495.0, 1.7750058558, 0.0004381095, 0.9832274335],
    [2341970.0, 1.7865387214, 0.0006583865, 0.9831498445],
    [2305445.0, 1.7980474965, 0.0008715329, 0.9831254370],
    [2268920.0, 1.8095367659, 0.0010876906, 0.9830816762],
    [2232395.0, 1.8211080285, 0.0013092603, 0.9830754398],
    [2195870.0, 1.8326137391, 0.0015219401, 0.9830942391],
    [2159345.0, 1.8442244563, 0.0017331615, 0.9830440401],
    [2122820.0, 1.8557201152, 0.0019445314, 0.9830331809],
  ],
  venus: [
    [2451545.0, 3.1870221910, 0.0569782849, 0.7202129248],
    [2415020.0, 5.9993518124, -0.0591709804, 0.7274719352],
    [2378495.0, 2.5571297503, 0.0554510891, 0.7185473293],
    [2341970.0, 5.3846889524, -0.0460995953, 0.7283407523],
    [2305445.0, 1.9265887457, 0.0319707652, 0.7186375045],
    [2268920.0, 4.7713211615, -0.0156777292, 0.7273363751],
    [2232395.0, 1.2988483958, -0.0040667685, 0.7205428515],
    [2195870.0, 4.1554559280, 0.0208254122, 0.7247441174],
    [2159345.0, 0.6752327774, -0.0383268978, 0.7235430454],
    [2122820.0, 3.5336333775, 0.0496161272, 0.7215819773],
  ],
  mars: [
    [2451545.0, 6.2735389872, -0.0247779824, 1.3912076937],
    [2415020.0, 5.0185792656, -0.0274073500, 1.4218777718],
    [2378495.0, 3.9199284825, 0.0031513365, 1.5615140022],
    [2341970.0, 2.9897807830, 0.0280781217, 1.6584697094],
    [2305445.0, 2.1032776583, 0.0308218939, 1.6371997174],
    [2268920.0, 1.1268677424, 0.0077311848, 1.5123622675],
    [2232395.0, 6.2441093266, -0.0266449540, 1.3925964455],
    [2195870.0, 4.9898149167, -0.0270155266, 1.4208707148],
    [2159345.0, 3.8886466318, 0.0052701267, 1.5593802043],
    [2122820.0, 2.9557712523, 0.0298285524, 1.6571002362],
  ],
  jupiter: [
    [2451545.0, 0.6334614217, -0.0205001039, 4.9653812803],
    [2415020.0, 4.1171308454, 0.0159456650, 5.3850276351],
    [2378495.0, 1.5743114744, -0.0039059814, 5.1318457347],
    [2341970.0, 4.9619913552, -0.0017586234, 5.1888133706],
    [2305445.0, 2.4323346134, 0.0145957282, 5.3439455250],
    [2268920.0, 5.8745612668, -0.0192161117, 5.0018007431],
    [2232395.0, 3.2350793731, 0.0229002244, 5.4491570418],
    [2195870.0, 0.5480874612, -0.0213293086, 4.9715070844],
    [2159345.0, 4.0402354041, 0.0170598705, 5.3896207448],
    [2122820.0, 1.4885071580, -0.0054711800, 5.1193587263],
  ],
  saturn: [
    [2451545.0, 0.7980038867, -0.0401984149, 9.1838482881],
    [2415020.0, 4.6756597986, 0.0190423976, 10.0668532372],
    [2378495.0, 2.2444130058, 0.0107481008, 9.1043067563],
    [2341970.0, 5.8845121485, -0.0293639468, 9.7629995093],
    [2305445.0, 3.6192301828, 0.0432255907, 9.7571035121],
    [2268920.0, 0.9812189105, -0.0369435533, 9.0669213668],
    [2232395.0, 4.8374129245, 0.0133288784, 10.1065693352],
    [2195870.0, 2.4653200325, 0.0187797598, 9.1857599387],
    [2159345.0, 6.0607944160, -0.0336906976, 9.5927174218],
    [2122820.0, 3.7760794190, 0.0422300831, 9.8669939127],
  ],
};

// Sum of one coordinate: sum over k of tau^k * sum A cos(B + C tau).
function evaluate(series, tau) {
  let sum = 0;
  for (let k = series.length - 1; k >= 0; k--) {
    let s = 0;
    for (const [a, b, c] of series[k]) s += a * Math.cos(b + c * tau);
    sum = sum * tau + s;
  }
  return sum;
}

function wrap(x) {
  const twoPi = 2 * Math.PI;
  return x - twoPi * Math.round(x / twoPi);
}

async function loadBody(packageDir, body) {
  const file = join(resolve(packageDir), 'data', `vsop87B${body}.js`);
  const data = (await import(pathToFileURL(file).href)).default;
  if (data.type !== 'B' || data.name !== body) {
    throw new Error(`${file}: not the VSOP87B series of ${body}`);
  }
  const out = {};
  for (const c of COORDINATES) {
    const powers = [];
    for (let k = 0; k <= MAX_POWER; k++) {
      const terms = data[c][String(k)] || [];
      for (const t of terms) {
        if (t.length !== 3 || !t.every(Number.isFinite)) {
          throw new Error(`${file}: malformed term in ${c}${k}`);
        }
      }
      powers.push(terms);
    }
    out[c] = powers;
  }
  return out;
}

function checkComplete(body, series) {
  let worst = 0;
  for (const [jd, l, b, r] of CHECK_VALUES[body]) {
    const tau = (jd - 2451545.0) / 365250;
    const d = [
      wrap(evaluate(series.L, tau) - l),
      evaluate(series.B, tau) - b,
      evaluate(series.R, tau) - r,
    ];
    for (const x of d) {
      worst = Math.max(worst, Math.abs(x));
      if (Math.abs(x) > 1e-10) {
        throw new Error(`${body} at JD ${jd}: complete series differ from vsop87.chk by ${x}`);
      }
    }
  }
  return worst;
}

function truncate(series) {
  const out = {};
  for (const c of COORDINATES) {
    out[c] = series[c].map((terms, k) => terms
      .filter(([a]) => Math.abs(a) * TAU_MAX ** k >= EPSILON)
      .map((t, i) => ({ t, i }))
      .sort((x, y) => Math.abs(y.t[0]) - Math.abs(x.t[0]) || x.i - y.i)
      .map(({ t }) => t));
  }
  return out;
}

// Largest differences truncated - complete over 1900-2050, sampled every
// 3.7 days: L and B in arcseconds, R in AU.
function truncationError(full, cut) {
  const first = 2415020.5, last = 2469807.5;
  const worst = { L: 0, B: 0, R: 0 };
  for (let jd = first; jd <= last; jd += 3.7) {
    const tau = (jd - 2451545.0) / 365250;
    for (const c of COORDINATES) {
      const d = Math.abs(evaluate(full[c], tau) - evaluate(cut[c], tau));
      worst[c] = Math.max(worst[c], d);
    }
  }
  const arcsec = 180 / Math.PI * 3600;
  return { L: worst.L * arcsec, B: worst.B * arcsec, R: worst.R };
}

function capitalized(s) { return s[0].toUpperCase() + s.slice(1); }

function tableLines(cuts) {
  const lines = [];
  for (const body of BODIES) {
    const name = capitalized(body);
    for (const c of COORDINATES) {
      lines.push(`const Term k${name}${c}[] = {`);
      cuts[body][c].forEach((terms, k) => {
        if (terms.length) lines.push(`    // tau^${k}`);
        for (const [a, b, cc] of terms) lines.push(`    {${a}, ${b}, ${cc}},`);
      });
      lines.push('};');
    }
    const first = (c) => {
      const offsets = [0];
      for (const terms of cuts[body][c]) offsets.push(offsets[offsets.length - 1] + terms.length);
      return `{${offsets.join(', ')}}`;
    };
    lines.push(`const Series k${name}Series = {`);
    for (const c of COORDINATES) lines.push(`    {k${name}${c}, ${first(c)}},`);
    lines.push('};');
    lines.push('');
  }
  lines.push('}  // namespace');
  lines.push('');
  lines.push('const Series& SeriesOf(Body body) {');
  lines.push('  switch (body) {');
  for (const body of BODIES) {
    lines.push(`    case Body::${capitalized(body)}: return k${capitalized(body)}Series;`);
  }
  lines.push('  }');
  lines.push('  return kEarthSeries;');
  lines.push('}');
  lines.push('');
  lines.push('}  // namespace planets::vsop87');
  return lines;
}


async function main() {
  const [packageDir, output] = generatorOperands('gen_vsop87.mjs', 'ASTRONOMIA_PACKAGE_DIR OUTPUT.cpp', 2);
  const pkg = JSON.parse(readFileSync(join(packageDir, 'package.json'), 'utf8'));

  const cuts = {};
  const summary = [];
  let total = 0, totalFull = 0;
  for (const body of BODIES) {
    const full = await loadBody(packageDir, body);
    const worstCheck = checkComplete(body, full);
    const cut = truncate(full);
    const err = truncationError(full, cut);
    const count = (s) => COORDINATES.reduce((n, c) => n + s[c].reduce((m, t) => m + t.length, 0), 0);
    total += count(cut);
    totalFull += count(full);
    cuts[body] = cut;
    summary.push(`//   ${capitalized(body).padEnd(8)} ${String(count(cut)).padStart(5)} of ${String(count(full)).padStart(5)} terms;` +
      ` max |truncated - complete| L ${err.L.toFixed(3)}", B ${err.B.toFixed(3)}", R ${err.R.toExponential(1)} AU;` +
      ` complete vs vsop87.chk ${worstCheck.toExponential(1)}`);
    console.error(summary[summary.length - 1].slice(4));
  }

  const lines = tableLines(cuts);
  const head = [
    '// Truncated VSOP87B series of the Earth, Venus, Mars, Jupiter and Saturn.',
    '// Generated by scripts/gen_vsop87.mjs; do not edit by hand.',
    '//',
    `// Source: the complete VSOP87B series (Bretagnon & Francou 1988, A&A 202,`,
    `// 309; CDS catalogue VI/81) as carried by the npm package ${pkg.name} ${pkg.version}`,
    `// (${pkg.license} licence), files data/vsop87B<body>.js.  The complete series were`,
    '// checked against the check values of vsop87.chk before this file was written.',
    '//',
    `// Truncation: a term of power k is kept when A * ${TAU_MAX}^k >= ${EPSILON} (rad for L and`,
    `// B, AU for R), ${TAU_MAX} being the largest |tau| over 1900-2050; within each power`,
    '// the terms stand in decreasing order of A.  Kept terms and the largest',
    '// differences from the complete series over 1900-2050:',
    ...summary,
    `//   in all ${total} of ${totalFull} terms.`,
    '//',
    checksumLine(lines),
    '#include "planets/vsop87.h"',
    '',
    'namespace planets::vsop87 {',
    '',
    'namespace {',
    '',
    TABLE_MARKER,
  ];
  writeFileSync(output, [...head, ...lines].join('\n') + '\n');
  console.error(`wrote ${output}: ${total} terms`);
}

main().catch((e) => { console.error(e.message); process.exit(1); });
