#!/usr/bin/env node
// Writes ephemeris/navstars_catalogue.cpp, the catalogue of the precise
// ephemeris: the 57 navigational stars and Polaris with their Hipparcos
// astrometry (van Leeuwen 2007, the new reduction, as given by SIMBAD):
// ICRS place at epoch J2000.0, proper motion, parallax and radial velocity.
//
// Run by hand, never at build time:
//
//   node scripts/gen_navstars.mjs ../shared/data/navstars-j2000.csv \
//        /usr/share/libswe/ephe/sefstars.txt ephemeris/navstars_catalogue.cpp
//   node scripts/gen_navstars.mjs --verify ephemeris/navstars_catalogue.cpp
//
// Sources:
//  - navstars-j2000.csv: the 57 stars in catalogue index order, columns
//    idx, name, ra_deg, dec_deg, pmra_cosdec_mas_yr, pmdec_mas_yr, plx_mas,
//    rv_km_s, source; each row names the record it was read from.
//  - sefstars.txt (Debian package swe-basic-data), the star file that
//    carries the SIMBAD values: Polaris (alpha UMi, HIP 11767) is taken from
//    it, and every CSV row whose source is a sefstars record is checked
//    against that record (place to 1e-6 deg, the other values exactly); the
//    script stops on any difference.  Rigil Kent. is alpha Cen A (HIP 71683),
//    which the star file does not carry (it has the unresolved pair); its
//    row is checked for the values of van Leeuwen 2007 below.
//
// Every row is also checked for plausible ranges.  The table lines get a
// SHA-256 checksum in the file's comment; --verify recomputes it.
import { readFileSync, writeFileSync } from 'node:fs';

import { TABLE_MARKER, checksumLine, generatorOperands } from './lib/checked_table.mjs';
const STAR_COUNT = 57;

// alpha Cen A, HIP 71683 (van Leeuwen 2007, as given by SIMBAD): place at
// J2000.0 14h 39m 36.49400s -60 50' 02.3737", proper motion -3679.25 and
// 473.67 mas/yr, parallax 754.81 mas; radial velocity -21.4 km/s, as
// SIMBAD gives them.
const RIGIL_KENT = {
  ra: (14 + 39 / 60 + 36.494 / 3600) * 15,
  dec: -(60 + 50 / 60 + 2.3737 / 3600),
  pmra: -3679.25, pmdec: 473.67, plx: 754.81, rv: -21.4,
};

function fail(message) {
  throw new Error(message);
}

function number(text, what) {
  const value = Number(text.trim());
  if (text.trim() === '' || !Number.isFinite(value)) fail(`${what}: not a number: '${text}'`);
  return value;
}

function checkRanges(s, what) {
  if (!(s.ra >= 0 && s.ra < 360)) fail(`${what}: right ascension ${s.ra}`);
  if (!(s.dec >= -90 && s.dec <= 90)) fail(`${what}: declination ${s.dec}`);
  if (!(Math.abs(s.pmra) < 10000 && Math.abs(s.pmdec) < 10000)) fail(`${what}: proper motion`);
  if (!(s.plx > 0 && s.plx < 1000)) fail(`${what}: parallax ${s.plx}`);
  if (!(Math.abs(s.rv) < 500)) fail(`${what}: radial velocity ${s.rv}`);
}

// sefstars.txt records by "name,bayer" (first occurrence wins, as the star
// file itself is read).
function readStarFile(path) {
  const records = new Map();
  for (const line of readFileSync(path, 'utf8').split('\n')) {
    if (line.startsWith('#') || line.trim() === '') continue;
    const f = line.split(',');
    if (f.length < 14) continue;
    const key = `${f[0].trim()},${f[1].trim()}`;
    if (records.has(key)) continue;
    if (f[2].trim() !== 'ICRS') continue;
    const decSign = f[6].trim().startsWith('-') ? -1 : 1;
    const star = {
      ra: (number(f[3], key) + number(f[4], key) / 60 + number(f[5], key) / 3600) * 15,
      dec: decSign * (Math.abs(number(f[6], key)) + number(f[7], key) / 60 + number(f[8], key) / 3600),
      pmra: number(f[9], key),
      pmdec: number(f[10], key),
      rv: number(f[11], key),
      plx: number(f[12], key),
    };
    records.set(key, star);
  }
  return records;
}

function readCsv(path, starFile) {
  const lines = readFileSync(path, 'utf8').split('\n').filter((l) => l.trim() !== '');
  const header = 'idx,name,ra_deg,dec_deg,pmra_cosdec_mas_yr,pmdec_mas_yr,plx_mas,rv_km_s,source';
  if (lines[0].trim() !== header) fail(`${path}: unexpected header '${lines[0]}'`);
  const stars = [];
  for (const line of lines.slice(1)) {
    const f = line.split(',');
    if (f.length !== 9) fail(`${path}: ${f.length} columns in '${line}'`);
    const what = `${path}: ${f[1]}`;
    const s = {
      index: number(f[0], what), name: f[1].trim(),
      ra: number(f[2], what), dec: number(f[3], what),
      pmra: number(f[4], what), pmdec: number(f[5], what),
      plx: number(f[6], what), rv: number(f[7], what), source: f[8].trim(),
    };
    if (s.index !== stars.length) fail(`${what}: index ${s.index}, expected ${stars.length}`);
    checkRanges(s, what);
    checkSource(s, starFile, what);
    stars.push(s);
  }
  if (stars.length !== STAR_COUNT) fail(`${path}: ${stars.length} stars, expected ${STAR_COUNT}`);
  return stars;
}

// The row against the record it names.
function checkSource(s, starFile, what) {
  let expected;
  const sef = s.source.match(/^sefstars (.+) (\S+)$/);
  if (sef) {
    expected = starFile.get(`${sef[1]},${sef[2]}`);
    if (!expected) fail(`${what}: no record '${sef[1]},${sef[2]}' in the star file`);
  } else if (s.source.startsWith('HIP2007 HIP71683')) {
    expected = RIGIL_KENT;
  } else {
    fail(`${what}: unknown source '${s.source}'`);
  }
  const close = (a, b, tol) => Math.abs(a - b) <= tol;
  if (!close(s.ra, expected.ra, 1e-6) || !close(s.dec, expected.dec, 1e-6)) {
    fail(`${what}: place ${s.ra} ${s.dec}, source ${expected.ra} ${expected.dec}`);
  }
  for (const k of ['pmra', 'pmdec', 'plx', 'rv']) {
    if (!close(s[k], expected[k], 1e-9)) fail(`${what}: ${k} ${s[k]}, source ${expected[k]}`);
  }
}

function row(s) {
  const f = (x, digits) => x.toFixed(digits);
  return `    {"${s.name}", ${f(s.ra, 9)}, ${f(s.dec, 9)}, ${s.pmra}, ${s.pmdec}, ${s.plx}, ${s.rv}},`;
}

function main() {
  const [csvPath, starPath, outPath] = generatorOperands('gen_navstars.mjs', 'CSV SEFSTARS OUTPUT', 3);
  const starFile = readStarFile(starPath);
  const stars = readCsv(csvPath, starFile);
  const polarisRecord = starFile.get('Polaris,alUMi');
  if (!polarisRecord) fail(`${starPath}: no record 'Polaris,alUMi'`);
  const polaris = { ...polarisRecord, name: 'Polaris' };
  checkRanges(polaris, 'Polaris');

  const table = [
    'const CatalogueStar kStars[kNavigationalStarCount] = {',
    '    // name, RA (deg), Dec (deg), pm RA cos Dec, pm Dec (mas/yr), parallax (mas), RV (km/s)',
    ...stars.map(row),
    '};',
    '',
    'const CatalogueStar kPolarisStar =',
    row(polaris).replace(/^ {4}/, '    ').replace(/,$/, ';'),
    '',
    '}  // namespace',
    '',
    'const CatalogueStar& NavigationalStar(int index) { return kStars[index]; }',
    '',
    'const CatalogueStar& PolarisStar() { return kPolarisStar; }',
    '',
    '}  // namespace ephemeris',
  ];
  const head = [
    '// The catalogue of the precise ephemeris: the 57 navigational stars in',
    '// catalogue index order, then Polaris.  Generated by scripts/gen_navstars.mjs;',
    '// do not edit by hand.',
    '//',
    '// Hipparcos, the new reduction (van Leeuwen 2007, A&A 474, 653), as given by',
    '// SIMBAD: ICRS place at epoch J2000.0, proper motion (mu_alpha cos delta,',
    '// mu_delta), parallax; radial velocities as SIMBAD gives them.  Read from',
    '// navstars-j2000.csv, each row checked against the record of the star file',
    '// sefstars.txt (swe-basic-data) it names; Polaris from that star file;',
    '// Rigil Kent. is alpha Cen A, HIP 71683.',
    '//',
    checksumLine(table),
    '#include "ephemeris/precise_stars.h"',
    '',
    'namespace ephemeris {',
    '',
    'namespace {',
    '',
    TABLE_MARKER,
  ];
  writeFileSync(outPath, [...head, ...table].join('\n') + '\n');
  console.log(`${outPath}: ${stars.length} stars and Polaris`);
}

try {
  main();
} catch (e) {
  console.error(e.message);
  process.exit(1);
}
