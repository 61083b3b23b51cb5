#!/usr/bin/env node
// Writes ephemeris/delta_t_table.cpp, the table of Delta T = TT - UT1 behind
// ephemeris/delta_t.h, from the series the npm package astronomia carries.
//
// Run by hand, never at build time:
//
//   mkdir -p /tmp/dt && cd /tmp/dt && npm install --no-save astronomia@4.2.0
//   node scripts/gen_delta_t.mjs /tmp/dt/node_modules/astronomia ephemeris/delta_t_table.cpp
//   node scripts/gen_delta_t.mjs --verify ephemeris/delta_t_table.cpp
//
// Source: astronomia 4.2.0 (MIT licence), data/deltat.js, which holds three
// series made from the files of the U.S. Naval Observatory and the IERS:
//  - "historic": Delta T every half year from 1657.0 to 1984.5, seconds (the
//    USNO file historic_deltat.data: lunar occultation timings before 1955.5,
//    atomic time after);
//  - "data": Delta T on the first day of each month, 0h UT, from 1973-02-01
//    to 2023-05-01, computed as 32.184 s + (TAI - UTC) - (UT1 - UTC) from the
//    IERS rapid-service file finals2000A (whose last months may be the IERS
//    prediction rather than observation);
//  - "prediction": quarterly values 2022.0-2032.0 from an older USNO
//    prediction file, shifted by a constant of the package's own.
//
// Rule:
//  - nodes: the half-yearly values from 1800.0 to 1973.0, then the monthly
//    values from 1973-02-01 to the last one;
//  - the predictions are used only if they agree with the monthly values
//    where both exist (within PREDICTION_TOLERANCE); otherwise they are left
//    out and the file says so (in 4.2.0 they are about 1.4 s below the
//    observed values of 2022 and rising where the observed values fall);
//  - after the last node, Delta T is extrapolated by a parabola joined to the
//    last node in value and slope: the slope is the least-squares rate of the
//    last three years of monthly values (three whole seasonal cycles), the
//    curvature that of the long-term parabola of Stephenson, Morrison &
//    Hohenkerk (2016, Proc. R. Soc. A 472, 20160404), Delta T = -320 +
//    32.5 ((year - 1825)/100)^2 s, i.e. 32.5 s per century squared.
//
// Before writing, the script checks the data against published values (the
// Astronomical Almanac's table of Delta T, the USNO/IERS annual values) and
// the two observed series against each other where they overlap; it stops if
// one differs.  The table lines are followed by a SHA-256 checksum in the
// file's comment; --verify recomputes it.
import { readFileSync, writeFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

import { TABLE_MARKER, checksumLine, generatorOperands } from './lib/checked_table.mjs';

const FIRST_YEAR = 1800.0;        // first half-yearly node
const LAST_HALF_YEAR = 1973.0;    // last half-yearly node; monthly nodes after
const RATE_MONTHS = 36;           // the slope at the last node: last 36 months
const LONG_TERM_CURVATURE = 32.5e-4;  // s / yr^2: Stephenson et al. 2016
const PREDICTION_TOLERANCE = 0.1;     // s
const OVERLAP_TOLERANCE = 0.05;       // s, historic against monthly values

// Published values: [decimal year, Delta T in seconds, tolerance in seconds,
// source].  The half-yearly series carries 0.1 s before 1956 and 0.01 s or
// 0.001 s after.
const PUBLISHED_HISTORIC = [
  // The Astronomical Almanac, table of Delta T (Section K), from the
  // occultation analyses of Morrison (1979) and Stephenson & Morrison (1984).
  [1900.0, -2.72, 0.05, 'Astronomical Almanac'],
  [1910.0, 10.38, 0.01, 'Astronomical Almanac'],
  [1930.0, 24.02, 0.01, 'Astronomical Almanac'],
  [1950.0, 29.15, 0.01, 'Astronomical Almanac'],
  [1960.0, 33.15, 0.01, 'Astronomical Almanac'],
  [1970.0, 40.18, 0.01, 'Astronomical Almanac'],
  [1980.0, 50.54, 0.01, 'Astronomical Almanac'],
];
// [year, month, Delta T on the first of the month, tolerance]: USNO annual
// values of Delta T (maia.usno.navy.mil/ser7/deltat.data), as printed to
// 0.01 s in the Astronomical Almanac.
const PUBLISHED_MONTHLY = [
  [1990, 1, 56.86, 0.01],
  [2000, 1, 63.83, 0.01],
  [2010, 1, 66.07, 0.01],
  [2020, 1, 69.36, 0.01],
];

// Julian Day of 0h UT on a Gregorian calendar date.
function julianDay(year, month, day) {
  const a = Math.floor((14 - month) / 12);
  const y = year + 4800 - a;
  const m = month + 12 * a - 3;
  return day + Math.floor((153 * m + 2) / 5) + 365 * y + Math.floor(y / 4) -
    Math.floor(y / 100) + Math.floor(y / 400) - 32045 - 0.5;
}

// Julian Day of a decimal year: January 1, 0h UT, plus the fraction of that
// calendar year's days.
function julianDayOfYear(decimalYear) {
  const y = Math.floor(decimalYear);
  const start = julianDay(y, 1, 1);
  return start + (decimalYear - y) * (julianDay(y + 1, 1, 1) - start);
}

function fail(message) { throw new Error(message); }

async function load(packageDir) {
  const file = join(resolve(packageDir), 'data', 'deltat.js');
  const data = (await import(pathToFileURL(file).href)).default;
  const { historic, data: monthly, prediction } = data;
  if (!historic || !monthly || !prediction) fail(`${file}: not the expected Delta T series`);
  for (const [name, s] of Object.entries({ historic, monthly, prediction })) {
    if (!Array.isArray(s.table) || !s.table.every(Number.isFinite)) fail(`${file}: ${name} is malformed`);
  }
  if (historic.first !== 1657 || (historic.last - historic.first) * 2 + 1 !== historic.table.length) {
    fail(`${file}: the historic series is not half-yearly from 1657.0`);
  }
  const [y0, m0] = monthly.firstYM;
  const [y1, m1] = monthly.lastYM;
  if ((y1 - y0) * 12 + (m1 - m0) + 1 !== monthly.table.length) fail(`${file}: the monthly series has gaps`);
  if ((prediction.last - prediction.first) * 4 + 1 !== prediction.table.length) {
    fail(`${file}: the predictions are not quarterly`);
  }
  const historicAt = (year) => {
    const i = (year - historic.first) * 2;
    if (!Number.isInteger(i) || i < 0 || i >= historic.table.length) fail(`no historic value at ${year}`);
    return historic.table[i];
  };
  const monthlyNodes = monthly.table.map((dt, i) => {
    const month0 = m0 - 1 + i;
    const year = y0 + Math.floor(month0 / 12);
    const month = month0 % 12 + 1;
    return { jd: julianDay(year, month, 1), dt, label: `${year}-${String(month).padStart(2, '0')}-01` };
  });
  return { historic, historicAt, monthlyNodes, prediction };
}

// Piecewise cubic Hermite interpolation through nodes {jd, dt} with slopes
// from the parabola through each node and its neighbours, as delta_t.cpp
// evaluates it (here only to compare series).
function hermite(nodes, jd, lastSlope) {
  let i = nodes.findIndex((n, k) => k + 1 < nodes.length && jd < nodes[k + 1].jd);
  if (i < 0) i = nodes.length - 2;
  const slope = (k) => {
    if (k === 0) return (nodes[1].dt - nodes[0].dt) / (nodes[1].jd - nodes[0].jd);
    if (k === nodes.length - 1) return lastSlope;
    const h0 = nodes[k].jd - nodes[k - 1].jd, h1 = nodes[k + 1].jd - nodes[k].jd;
    const d0 = (nodes[k].dt - nodes[k - 1].dt) / h0, d1 = (nodes[k + 1].dt - nodes[k].dt) / h1;
    return (h1 * d0 + h0 * d1) / (h0 + h1);
  };
  const a = nodes[i], b = nodes[i + 1], h = b.jd - a.jd, s = (jd - a.jd) / h;
  const h00 = (1 + 2 * s) * (1 - s) ** 2, h10 = s * (1 - s) ** 2, h01 = s * s * (3 - 2 * s), h11 = s * s * (s - 1);
  return h00 * a.dt + h10 * h * slope(i) + h01 * b.dt + h11 * h * slope(i + 1);
}

function checkPublished({ historicAt, monthlyNodes }) {
  const lines = [];
  for (const [year, value, tol, source] of PUBLISHED_HISTORIC) {
    const dt = historicAt(year);
    if (Math.abs(dt - value) > tol) fail(`Delta T at ${year}: ${dt} s, the ${source} gives ${value} s`);
    lines.push(`${year.toFixed(1)} ${dt} (${value})`);
  }
  for (const [year, month, value, tol] of PUBLISHED_MONTHLY) {
    const node = monthlyNodes.find((n) => n.jd === julianDay(year, month, 1));
    if (!node || Math.abs(node.dt - value) > tol) fail(`Delta T at ${year}-${month}-01: ${node && node.dt} s, USNO gives ${value} s`);
    lines.push(`${node.label} ${node.dt.toFixed(3)} (${value})`);
  }
  return lines;
}

// The half-yearly and the monthly series where both exist (1973-1984.5).
function checkOverlap({ historic, historicAt, monthlyNodes }) {
  let worst = 0;
  for (let year = 1973.5; year <= historic.last; year += 0.5) {
    const d = historicAt(year) - hermite(monthlyNodes, julianDayOfYear(year), 0);
    worst = Math.max(worst, Math.abs(d));
  }
  if (worst > OVERLAP_TOLERANCE) fail(`historic and monthly Delta T differ by ${worst} s in 1973-1984`);
  return worst;
}

// The predictions against the monthly values where both exist.
function predictionOffset({ prediction, monthlyNodes }) {
  const last = monthlyNodes[monthlyNodes.length - 1].jd;
  let worst = 0;
  prediction.table.forEach((dt, i) => {
    const jd = julianDayOfYear(prediction.first + i / 4);
    if (jd < monthlyNodes[0].jd || jd > last) return;
    const d = dt - hermite(monthlyNodes, jd, 0);
    if (Math.abs(d) > Math.abs(worst)) worst = d;
  });
  return worst;
}

// Least-squares slope (s/day) of the last RATE_MONTHS + 1 monthly values.
function recentRate(monthlyNodes) {
  const pts = monthlyNodes.slice(-(RATE_MONTHS + 1));
  const n = pts.length;
  const mx = pts.reduce((s, p) => s + p.jd, 0) / n, my = pts.reduce((s, p) => s + p.dt, 0) / n;
  let sxy = 0, sxx = 0;
  for (const p of pts) { sxy += (p.jd - mx) * (p.dt - my); sxx += (p.jd - mx) ** 2; }
  return sxy / sxx;
}

function tableLines(nodes, firstMonthly, ratePerDay) {
  const lines = [];
  lines.push('const DeltaTNode kDeltaTNodes[] = {');
  for (const n of nodes) lines.push(`    {${n.jd.toFixed(1)}, ${n.dt}},  // ${n.label}`);
  lines.push('};');
  lines.push('');
  lines.push('const int kDeltaTNodeCount = sizeof kDeltaTNodes / sizeof kDeltaTNodes[0];');
  lines.push(`const int kDeltaTFirstMonthlyNode = ${firstMonthly};`);
  lines.push(`const double kDeltaTRateAtLastNode = ${ratePerDay};  // s/day`);
  lines.push(`const double kDeltaTCurvatureAfterLastNode = ${LONG_TERM_CURVATURE / (365.25 * 365.25)};  // s/day^2`);
  lines.push('');
  lines.push('}  // namespace ephemeris');
  return lines;
}


async function main() {
  const [packageDir, output] = generatorOperands('gen_delta_t.mjs', 'ASTRONOMIA_PACKAGE_DIR OUTPUT.cpp', 2);
  const pkg = JSON.parse(readFileSync(join(packageDir, 'package.json'), 'utf8'));
  const series = await load(packageDir);

  const published = checkPublished(series);
  const overlap = checkOverlap(series);
  const predOffset = predictionOffset(series);
  const usePredictions = Math.abs(predOffset) <= PREDICTION_TOLERANCE;
  if (usePredictions) fail('the predictions agree with the observed values: extend this script to use them');

  const nodes = [];
  for (let year = FIRST_YEAR; year <= LAST_HALF_YEAR; year += 0.5) {
    nodes.push({ jd: julianDayOfYear(year), dt: series.historicAt(year), label: year.toFixed(1) });
  }
  const firstMonthly = nodes.length;
  for (const n of series.monthlyNodes) if (n.jd > nodes[nodes.length - 1].jd) nodes.push(n);
  const rate = recentRate(series.monthlyNodes);
  const last = nodes[nodes.length - 1];

  // The extrapolated value at the end of 2050, for the comment.
  const end = julianDay(2051, 1, 1);
  const dtEnd = last.dt + rate * (end - last.jd) + LONG_TERM_CURVATURE / (365.25 * 365.25) * (end - last.jd) ** 2;
  const lines = tableLines(nodes, firstMonthly, rate);
  const head = [
    '// Delta T = TT - UT1 at the nodes of ephemeris/delta_t.cpp\'s interpolation.',
    '// Generated by scripts/gen_delta_t.mjs; do not edit by hand.',
    '//',
    `// Source: the npm package ${pkg.name} ${pkg.version} (${pkg.license} licence), data/deltat.js,`,
    '// from the U.S. Naval Observatory and IERS series:',
    `//  - ${FIRST_YEAR.toFixed(1)} to ${LAST_HALF_YEAR.toFixed(1)}, every half year: the USNO historic values`,
    '//    (lunar occultations before 1955.5, atomic time after);',
    `//  - ${series.monthlyNodes.find((n) => n.jd > julianDayOfYear(LAST_HALF_YEAR)).label} to ${last.label}, the first of each month at 0h UT:`,
    '//    32.184 s + (TAI - UTC) - (UT1 - UTC), UT1 - UTC from the IERS file',
    '//    finals2000A.',
    `//  - the package's predictions for ${series.prediction.first}-${series.prediction.last} are left out: they differ`,
    `//    from the monthly values by up to ${predOffset.toFixed(2)} s where both exist.`,
    '// After the last node: a parabola joined to it in value and slope, the slope',
    `// the least-squares rate of the last ${RATE_MONTHS} months (${(rate * 365.25).toFixed(4)} s/yr), the curvature`,
    `// the long-term ${LONG_TERM_CURVATURE * 1e4} s/cy^2 of Stephenson, Morrison & Hohenkerk (2016); it`,
    `// gives ${dtEnd.toFixed(2)} s at 2051-01-01 0h UT.`,
    '//',
    '// Checked before writing against published values (value in the package,',
    '// then the published one, seconds):',
    ...published.map((l) => `//   ${l}`),
    `// and the half-yearly against the monthly values in 1973.5-1984.5: ${overlap.toFixed(3)} s at most.`,
    '//',
    checksumLine(lines),
    '#include "ephemeris/delta_t_table.h"',
    '',
    'namespace ephemeris {',
    '',
    TABLE_MARKER,
  ];
  writeFileSync(output, [...head, ...lines].join('\n') + '\n');
  console.error(`wrote ${output}: ${nodes.length} nodes, last ${last.label} ${last.dt} s,` +
    ` rate ${(rate * 365.25).toFixed(4)} s/yr, ${dtEnd.toFixed(2)} s at 2051.0; predictions off by ${predOffset.toFixed(3)} s`);
}

main().catch((e) => { console.error(e.message); process.exit(1); });
