// Reads an iCalendar file with ical.js and prints every occurrence of every
// event between two dates (inclusive) as "UID<TAB>yyyymmdd", one a line.
// Usage: node expand_dates.cjs <ical.js folder> <file.ics> <yyyymmdd first> <yyyymmdd last>
'use strict';
const { createRequire } = require('module');
const fs = require('fs');
const path = require('path');

const [icalFolder, file, first, last] = process.argv.slice(2);
const ICAL = createRequire(path.join(path.resolve(icalFolder), 'index.cjs'))('ical.js');

const day = (text) => ICAL.Time.fromDateString(
    `${text.slice(0, 4)}-${text.slice(4, 6)}-${text.slice(6, 8)}`);
const firstDay = day(first);
const lastDay = day(last);
const compact = (t) =>
  `${t.year}`.padStart(4, '0') + `${t.month}`.padStart(2, '0') + `${t.day}`.padStart(2, '0');

const calendar = new ICAL.Component(ICAL.parse(fs.readFileSync(file, 'utf8')));
const out = [];
for (const component of calendar.getAllSubcomponents('vevent')) {
  const event = new ICAL.Event(component);
  const iterator = event.iterator();
  for (let next = iterator.next(); next; next = iterator.next()) {
    if (next.compare(lastDay) > 0) break;
    if (next.compare(firstDay) >= 0) out.push(`${event.uid}\t${compact(next)}`);
  }
}
process.stdout.write(out.join('\n') + (out.length ? '\n' : ''));
