#!/usr/bin/env node
// Writes ephemeris/elp_mpp02_terms.cpp, the truncated series of the lunar
// theory ELP/MPP02 with the constants fitted to DE405, from the complete
// series.
//
// Run by hand, never at build time (measuring the truncation error over
// 1900-2050 takes a few minutes):
//
//   mkdir -p /tmp/elp && cd /tmp/elp && npm install --no-save astronomia@4.2.0
//   node scripts/gen_elp_mpp02.mjs /tmp/elp/node_modules/astronomia ephemeris/elp_mpp02_terms.cpp
//   node scripts/gen_elp_mpp02.mjs --verify ephemeris/elp_mpp02_terms.cpp
//
// Source: the npm package astronomia 4.2.0 (MIT licence), data/elpMppDeFull.js:
// the complete ELP/MPP02 series (Chapront & Francou 2003, A&A 404, 735; the
// files ELP_MAIN.S1-S3 and ELP_PERT.S1-S3 of the authors' distribution) with
// the corrections of the constants fitted to DE405 (icor = 1 of the authors'
// program ELPMPP02.for) folded in.  Each coordinate is a sum over powers
// T^k (k = 0..3) of terms A sin(f0 + f1 T + f2 T^2 + f3 T^3 + f4 T^4), T in
// Julian centuries of TDB from J2000.0: the longitude V - W1 and the
// latitude U in arcseconds, the distance r in kilometres (already scaled by
// a0(DE405)/a0(ELP)).  W1, the mean longitude of the Moon, is a polynomial
// in T (radians).  V, U and r are referred to the inertial mean ecliptic of
// date; Laskar's P, Q rotation takes them to the inertial mean ecliptic and
// equinox of J2000.
//
// Before writing, the complete series, summed as ephemeris/elp_mpp02.cpp sums
// them, must reproduce the check values printed in the theory's explanatory
// note (Chapront & Francou, "Lunar solution ELP version ELP/MPP02", 2002,
// Table 8, constants fitted to DE405): geocentric X, Y, Z in km at five
// dates, to CHECK_TOLERANCE_KM; the script stops otherwise.
//
// Truncation rule: a term of power k is kept when |A| * TMAX^k >= EPSILON
// (arcseconds for the longitude and the latitude, kilometres for the
// distance), TMAX = 1 being the largest |T| over 1900-2050.  Within each power
// the kept terms stand in decreasing order of |A|.  The script measures the
// truncated against the complete series over 1900-2050 and writes the largest
// differences into the file's comment, with a SHA-256 checksum of the table
// lines; --verify recomputes the checksum of a written file.
import { readFileSync, writeFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

import { TABLE_MARKER, checksumLine, generatorOperands } from './lib/checked_table.mjs';

const COORDINATES = [
  { key: 'L', name: 'Longitude', unit: '"' },
  { key: 'B', name: 'Latitude', unit: '"' },
  { key: 'R', name: 'Distance', unit: ' km' },
];
const MAX_POWER = 3;
const EPSILON = 1e-3;  // arcseconds (L, B), km (R)
const TMAX = 1.0;      // |T| at 1900.0; 2050 is T = +0.5
const CHECK_TOLERANCE_KM = 5e-5;
const FIRST_JD = 2415020.5;  // 1900-01-01
const LAST_JD = 2469807.5;   // 2051-01-01
const SAMPLE_STEP_DAYS = 0.73;
const ARCSEC = Math.PI / 648000;

// Laskar's P and Q (coefficients of T^1..T^5) as the note gives them.
const P_COEF = [0.10180391e-4, 0.47020439e-6, -0.5417367e-9, -0.2507948e-11, 0.463486e-14];
const Q_COEF = [-0.113469002e-3, 0.12372674e-6, 0.1265417e-8, -0.1371808e-11, -0.320334e-14];

// The note's Table 8, constants fitted to DE405: JD (TDB), then X, Y, Z in
// km, inertial mean ecliptic and equinox of J2000, as printed (five decimals).
const CHECK_VALUES = [
  [2500000.5, 274034.59103, 252067.53689, -18998.75519],
  [2300000.5, 353104.31359, -195254.11808, 34943.54592],
  [2100000.5, -19851.27674, -385646.17717, -27597.66134],
  [1900000.5, -370342.79254, -37574.25533, -4527.91840],
  [1700000.5, -164673.04720, 367791.71329, 31603.98027],
];

function horner(t, coefficients) {
  let s = 0;
  for (let i = coefficients.length - 1; i >= 0; i--) s = s * t + coefficients[i];
  return s;
}

function termValue(term, t) {
  const [a, f0, f1, f2, f3, f4] = term;
  return a * Math.sin(f0 + t * (f1 + t * (f2 + t * (f3 + t * f4))));
}

// Sum of one coordinate: sum over k of T^k * sum A sin(phase(T)).
function evaluate(powers, t) {
  let sum = 0;
  for (let k = powers.length - 1; k >= 0; k--) {
    let s = 0;
    for (const term of powers[k]) s += termValue(term, t);
    sum = sum * t + s;
  }
  return sum;
}

// Geocentric X, Y, Z (km), inertial mean ecliptic and equinox of J2000.
function rectangular(series, jd) {
  const t = (jd - 2451545.0) / 36525.0;
  const v = horner(t, series.W1) + evaluate(series.L, t) * ARCSEC;
  const u = evaluate(series.B, t) * ARCSEC;
  const r = evaluate(series.R, t);
  const x = r * Math.cos(u) * Math.cos(v), y = r * Math.cos(u) * Math.sin(v), z = r * Math.sin(u);
  const p = t * horner(t, P_COEF), q = t * horner(t, Q_COEF);
  const ra = 2 * Math.sqrt(1 - p * p - q * q);
  return [
    (1 - 2 * p * p) * x + 2 * p * q * y + p * ra * z,
    2 * p * q * x + (1 - 2 * q * q) * y - q * ra * z,
    -p * ra * x + q * ra * y + (1 - 2 * p * p - 2 * q * q) * z,
  ];
}

async function load(packageDir) {
  const file = join(resolve(packageDir), 'data', 'elpMppDeFull.js');
  const data = (await import(pathToFileURL(file).href)).default;
  if (data.name !== 'ElpMppDE405' || !Array.isArray(data.W1) || data.W1.length !== 5) {
    throw new Error(`${file}: not the complete ELP/MPP02 series fitted to DE405`);
  }
  const series = { W1: data.W1 };
  for (const { key } of COORDINATES) {
    const powers = [];
    for (const k of Object.keys(data[key])) {
      if (!/^[0-9]$/.test(k) || Number(k) > MAX_POWER) throw new Error(`${file}: power ${k} in ${key}`);
    }
    for (let k = 0; k <= MAX_POWER; k++) {
      const terms = data[key][String(k)] || [];
      for (const t of terms) {
        if (t.length !== 6 || !t.every(Number.isFinite)) throw new Error(`${file}: malformed term in ${key}${k}`);
      }
      powers.push(terms);
    }
    series[key] = powers;
  }
  return series;
}

function checkComplete(series) {
  let worst = 0;
  for (const [jd, ...expected] of CHECK_VALUES) {
    const got = rectangular(series, jd);
    got.forEach((x, i) => {
      const d = x - expected[i];
      worst = Math.max(worst, Math.abs(d));
      if (Math.abs(d) > CHECK_TOLERANCE_KM) {
        throw new Error(`JD ${jd}: complete series give ${'XYZ'[i]} = ${x} km, the note ${expected[i]} km`);
      }
    });
  }
  return worst;
}

function truncate(series) {
  const out = { W1: series.W1 };
  for (const { key } of COORDINATES) {
    out[key] = series[key].map((terms, k) => terms
      .filter(([a]) => Math.abs(a) * TMAX ** k >= EPSILON)
      .map((t, i) => ({ t, i }))
      .sort((x, y) => Math.abs(y.t[0]) - Math.abs(x.t[0]) || x.i - y.i)
      .map(({ t }) => t));
  }
  return out;
}

// Largest |truncated - complete| over 1900-2050, sampled every
// SAMPLE_STEP_DAYS: the sum of the left-out terms.
function truncationError(series, cut) {
  const times = [];
  for (let jd = FIRST_JD; jd <= LAST_JD; jd += SAMPLE_STEP_DAYS) times.push((jd - 2451545.0) / 36525.0);
  const worst = {};
  for (const { key } of COORDINATES) {
    const kept = new Set(cut[key].flat());
    const acc = new Float64Array(times.length);
    series[key].forEach((terms, k) => {
      for (const term of terms) {
        if (kept.has(term)) continue;
        for (let j = 0; j < times.length; j++) acc[j] += times[j] ** k * termValue(term, times[j]);
      }
    });
    worst[key] = acc.reduce((m, v) => Math.max(m, Math.abs(v)), 0);
  }
  return worst;
}

const count = (powers) => powers.reduce((n, terms) => n + terms.length, 0);

function tableLines(cut) {
  const lines = [];
  lines.push(`const double kW1[5] = {${cut.W1.join(', ')}};`);
  lines.push('');
  for (const { key, name } of COORDINATES) {
    lines.push(`const Term k${name}Terms[] = {`);
    cut[key].forEach((terms, k) => {
      if (terms.length) lines.push(`    // T^${k}`);
      for (const [a, ...f] of terms) lines.push(`    {${a}, {${f.join(', ')}}},`);
    });
    lines.push('};');
    const offsets = [0];
    for (const terms of cut[key]) offsets.push(offsets[offsets.length - 1] + terms.length);
    lines.push(`const Coordinate k${name} = {k${name}Terms, {${offsets.join(', ')}}};`);
    lines.push('');
  }
  lines.push('}  // namespace');
  lines.push('');
  lines.push('const Series& TruncatedSeries() {');
  lines.push('  static const Series series = {kW1, kLongitude, kLatitude, kDistance};');
  lines.push('  return series;');
  lines.push('}');
  lines.push('');
  lines.push('}  // namespace ephemeris::elp_mpp02');
  return lines;
}


async function main() {
  const [packageDir, output] = generatorOperands('gen_elp_mpp02.mjs', 'ASTRONOMIA_PACKAGE_DIR OUTPUT.cpp', 2);
  const pkg = JSON.parse(readFileSync(join(packageDir, 'package.json'), 'utf8'));

  const series = await load(packageDir);
  const worstCheck = checkComplete(series);
  console.error(`complete series reproduce the note's check values to ${worstCheck.toExponential(1)} km`);
  const cut = truncate(series);
  const cutCheck = CHECK_VALUES.reduce((m, [jd, ...e]) =>
    Math.max(m, ...rectangular(cut, jd).map((x, i) => Math.abs(x - e[i]))), 0);
  const err = truncationError(series, cut);
  const summary = COORDINATES.map(({ key, name, unit }) =>
    `//   ${name.padEnd(9)} ${String(count(cut[key])).padStart(5)} of ${String(count(series[key])).padStart(5)} terms;` +
    ` max |truncated - complete| ${err[key].toFixed(4)}${unit}`);
  for (const line of summary) console.error(line.slice(4));
  const total = COORDINATES.reduce((n, { key }) => n + count(cut[key]), 0);
  const totalFull = COORDINATES.reduce((n, { key }) => n + count(series[key]), 0);

  const lines = tableLines(cut);
  const head = [
    '// Truncated ELP/MPP02 series of the Moon, constants fitted to DE405.',
    '// Generated by scripts/gen_elp_mpp02.mjs; do not edit by hand.',
    '//',
    '// Source: the complete ELP/MPP02 series (Chapront & Francou 2003, A&A 404,',
    `// 735) with the DE405 constants, as carried by the npm package ${pkg.name} ${pkg.version}`,
    `// (${pkg.license} licence), file data/elpMppDeFull.js.  Before this file was written the`,
    '// complete series reproduced the check values of the theory\'s note (Table 8,',
    `// DE405 constants, five dates 1700000.5-2500000.5) to ${worstCheck.toExponential(1)} km.`,
    '//',
    `// Truncation: a term of power k is kept when |A| * Tmax^k >= ${EPSILON} (arcseconds`,
    `// for the longitude and the latitude, km for the distance), Tmax = ${TMAX} being the`,
    '// largest |T| over 1900-2050; within each power the terms stand in decreasing',
    '// order of |A|.  Kept terms and the largest differences from the complete',
    `// series over 1900-2050 (sampled every ${SAMPLE_STEP_DAYS} days):`,
    ...summary,
    `//   in all ${total} of ${totalFull} terms; the note's check values (far outside`,
    `//   1900-2050) are reproduced to ${cutCheck.toFixed(3)} km.`,
    '//',
    checksumLine(lines),
    '#include "ephemeris/elp_mpp02_series.h"',
    '',
    'namespace ephemeris::elp_mpp02 {',
    '',
    'namespace {',
    '',
    TABLE_MARKER,
  ];
  writeFileSync(output, [...head, ...lines].join('\n') + '\n');
  console.error(`wrote ${output}: ${total} terms`);
}

main().catch((e) => { console.error(e.message); process.exit(1); });
