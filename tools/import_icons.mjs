#!/usr/bin/env node
// Renders the pictures listed in icons.json to white-on-transparent PNGs
// (white so the game can tint them) and rewrites the icon section of
// assets/LICENSES.md. A row names either an `icon` of the game-icons set or an
// own drawing (`svg`, a file under tools/art/ drawn in white). Run from anywhere: `npm --prefix tools ci && node tools/import_icons.mjs`.
// Needs rsvg-convert (Debian: librsvg2-bin). The PNGs are committed, so the
// game itself never needs npm or this script.

import { execFileSync } from 'node:child_process';
import { mkdirSync, readFileSync, writeFileSync, existsSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const toolsDir = path.dirname(fileURLToPath(import.meta.url));
const repoDir = path.resolve(toolsDir, '..');
const assetsDir = path.join(repoDir, 'assets');
const licensesFile = path.join(assetsDir, 'LICENSES.md');
const tableFile = path.join(toolsDir, 'icons.json');

const BEGIN = '<!-- icons:begin (written by tools/import_icons.mjs) -->';
const END = '<!-- icons:end -->';
const FILL = '#ffffff';

const require = createRequire(import.meta.url);
const setDir = path.dirname(require.resolve('@iconify-json/game-icons/package.json'));
const iconSet = JSON.parse(readFileSync(path.join(setDir, 'icons.json'), 'utf8'));
const setInfo = JSON.parse(readFileSync(path.join(setDir, 'info.json'), 'utf8'));
const setPackage = JSON.parse(readFileSync(path.join(setDir, 'package.json'), 'utf8'));

function fail(message) {
  console.error(`import_icons: ${message}`);
  process.exit(1);
}

// Table paths end up as file names; keep them inside assets/ whatever the table says.
function checkedTarget(assetPath) {
  if (typeof assetPath !== 'string' || !assetPath.startsWith('assets/') || !assetPath.endsWith('.png'))
    fail(`"${assetPath}" must be a .png path under assets/`);
  const target = path.resolve(repoDir, assetPath);
  if (!target.startsWith(assetsDir + path.sep)) fail(`"${assetPath}" leaves assets/`);
  return target;
}

// Follows aliases down to the icon body; flipped or rotated aliases are not
// needed by the table, so they are refused rather than drawn wrongly.
function lookUp(name) {
  const seen = new Set();
  let current = name;
  while (!iconSet.icons[current]) {
    const alias = iconSet.aliases?.[current];
    if (!alias) fail(`no icon "${current}" in ${setPackage.name}`);
    if (alias.hFlip || alias.vFlip || alias.rotate) fail(`alias "${current}" is transformed`);
    if (seen.has(current)) fail(`alias loop at "${current}"`);
    seen.add(current);
    current = alias.parent;
  }
  const icon = iconSet.icons[current];
  if (icon.hFlip || icon.vFlip || icon.rotate) fail(`icon "${current}" is transformed`);
  return icon;
}

function svgOf(icon) {
  const left = icon.left ?? iconSet.left ?? 0;
  const top = icon.top ?? iconSet.top ?? 0;
  const width = icon.width ?? iconSet.width ?? 16;
  const height = icon.height ?? iconSet.height ?? 16;
  const body = icon.body.replaceAll('currentColor', FILL);
  return (
    `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}" ` +
    `viewBox="${left} ${top} ${width} ${height}">${body}</svg>`
  );
}

function ownSvg(file) {
  const source = path.resolve(toolsDir, file);
  if (!source.startsWith(path.join(toolsDir, 'art') + path.sep) || !source.endsWith('.svg'))
    fail(`"${file}" must be an .svg under tools/art/`);
  return readFileSync(source, 'utf8');
}

function render(svg, size, target) {
  mkdirSync(path.dirname(target), { recursive: true });
  try {
    execFileSync('rsvg-convert', ['-w', String(size), '-h', String(size), '-f', 'png', '-o', target], {
      input: svg,
    });
  } catch (error) {
    if (error.code === 'ENOENT') fail('rsvg-convert not found (Debian package librsvg2-bin)');
    fail(`rendering ${target}: ${error.message}`);
  }
}

function licenceSection(rows) {
  const iconRows = rows.filter((row) => row.icon);
  const ownRows = rows.filter((row) => row.svg);
  const author = setInfo.author ?? {};
  const licence = setInfo.license ?? {};
  const lines = [
    BEGIN,
    '## Icons',
    '',
    `Source: the npm package \`${setPackage.name}\` ${setPackage.version} ` +
      `(${setInfo.name}, ${setInfo.total} icons), ${setPackage.homepage}.`,
    `Authors: ${author.name ?? 'unknown'}${author.url ? `, ${author.url}` : ''}. ` +
      'The package metadata names the set as a whole; the artist of each icon is credited ' +
      'by the upstream project.',
    `Licence: ${licence.title ?? setPackage.license}${licence.url ? `, ${licence.url}` : ''}.`,
    `Changes: each icon is drawn in one colour (${FILL}, so the game can tint it) on a ` +
      'transparent background and rendered to PNG at the size listed.',
    '',
    '| file | icon | size |',
    '|---|---|---|',
    ...iconRows.map((row) => `| ${row.path} | ${row.icon} | ${row.size} × ${row.size} |`),
    '',
    '## Own drawings',
    '',
    'Drawn for this game (SVG sources in `tools/art/`), released with the game under its own terms.',
    '',
    '| file | source | size |',
    '|---|---|---|',
    ...ownRows.map((row) => `| ${row.path} | tools/${row.svg} | ${row.size} × ${row.size} |`),
    END,
  ];
  return lines.join('\n');
}

function writeLicences(section) {
  let text = existsSync(licensesFile) ? readFileSync(licensesFile, 'utf8') : '# Asset licences\n\n';
  const begin = text.indexOf(BEGIN);
  const end = text.indexOf(END);
  if (begin >= 0 && end > begin) text = text.slice(0, begin) + section + text.slice(end + END.length);
  else text = `${text.trimEnd()}\n\n${section}\n`;
  writeFileSync(licensesFile, text);
}

const table = JSON.parse(readFileSync(tableFile, 'utf8'));
const seenPaths = new Set();
const rows = table.icons.map((entry) => {
  if (seenPaths.has(entry.path)) fail(`"${entry.path}" is listed twice`);
  seenPaths.add(entry.path);
  const size = entry.size ?? table.defaultSize;
  if (!Number.isInteger(size) || size < 8 || size > 2048) fail(`bad size for "${entry.path}"`);
  if (!entry.icon === !entry.svg) fail(`"${entry.path}" needs exactly one of icon or svg`);
  return { path: entry.path, icon: entry.icon, svg: entry.svg, size, target: checkedTarget(entry.path) };
});

for (const row of rows) render(row.icon ? svgOf(lookUp(row.icon)) : ownSvg(row.svg), row.size, row.target);
writeLicences(licenceSection(rows));
console.log(`import_icons: ${rows.length} pictures rendered, ${path.relative(repoDir, licensesFile)} updated`);
