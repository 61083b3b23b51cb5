// What the series and catalogue generators share: a generated C++ file
// carries its table after a marker line (up to a second marker line, when
// the file goes on after the table), and in its head comment the SHA-256 of
// those lines, "SHA-256 of the lines after the marker: <hex>", so that
// `--verify` can tell a table edited by hand from the one generated.
import { createHash } from 'node:crypto';
import { readFileSync } from 'node:fs';

export const TABLE_MARKER = '// ---- table ----';

// The SHA-256 of the table's lines, each ended by a newline, as hex.
export function checksum(lines) {
  return createHash('sha256').update(lines.join('\n') + '\n').digest('hex');
}

// The line of the head comment that states the checksum.
export function checksumLine(lines) {
  return `// SHA-256 of the lines after the marker: ${checksum(lines)}`;
}

// Recomputes the checksum of a generated file's table and compares it with
// the one the file states; throws when they differ or either is missing.
export function verify(path) {
  const text = readFileSync(path, 'utf8');
  const stated = /SHA-256 of the lines after the marker: ([0-9a-f]{64})/.exec(text);
  const at = text.indexOf(TABLE_MARKER + '\n');
  if (!stated || at < 0) throw new Error(`${path}: no checksum or no table marker`);
  const start = at + TABLE_MARKER.length + 1;
  const end = text.indexOf(TABLE_MARKER + '\n', start);
  const table = end < 0 ? text.slice(start) : text.slice(start, end);
  const actual = createHash('sha256').update(table).digest('hex');
  if (actual !== stated[1]) throw new Error(`${path}: checksum ${actual}, file states ${stated[1]}`);
  console.log(`${path}: checksum ${actual} matches`);
}

// The command line every generator takes: `--verify FILE` checks FILE's
// table and ends the process (status 1 when it does not match); otherwise
// exactly `count` operands, returned, or the usage on standard error and
// status 2.
export function generatorOperands(name, usage, count) {
  const args = process.argv.slice(2);
  if (args[0] === '--verify' && args.length === 2) {
    try {
      verify(args[1]);
    } catch (e) {
      console.error(`${name}: ${e.message}`);
      process.exit(1);
    }
    process.exit(0);
  }
  if (args.length !== count) {
    console.error(`usage: ${name} ${usage} | --verify FILE`);
    process.exit(2);
  }
  return args;
}
