// Writes an iCalendar file with ical.js's own generator: a time zone of its
// own, a UTC time, escapes and long Japanese text that ical.js folds, an
// all-day monthly rule with UNTIL and an exception, and a weekly rule with a
// count.
// Usage: node generate_calendar.cjs <ical.js folder> <file.ics>
'use strict';
const { createRequire } = require('module');
const fs = require('fs');
const path = require('path');

const [icalFolder, file] = process.argv.slice(2);
const ICAL = createRequire(path.join(path.resolve(icalFolder), 'index.cjs'))('ical.js');

const calendar = new ICAL.Component(['vcalendar', [], []]);
calendar.updatePropertyWithValue('prodid', '-//ical.js test peer//EN');
calendar.updatePropertyWithValue('version', '2.0');

const zone = new ICAL.Component('vtimezone');
zone.updatePropertyWithValue('tzid', 'Europe/Berlin');
for (const [name, from, to, start, rule] of [
  ['daylight', '+01:00', '+02:00', '1970-03-29T02:00:00', 'FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU'],
  ['standard', '+02:00', '+01:00', '1970-10-25T03:00:00', 'FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU'],
]) {
  const part = new ICAL.Component(name);
  part.updatePropertyWithValue('tzoffsetfrom', ICAL.UtcOffset.fromString(from));
  part.updatePropertyWithValue('tzoffsetto', ICAL.UtcOffset.fromString(to));
  part.updatePropertyWithValue('dtstart', ICAL.Time.fromDateTimeString(start));
  part.updatePropertyWithValue('rrule', ICAL.Recur.fromString(rule));
  zone.addSubcomponent(part);
}
calendar.addSubcomponent(zone);
const berlin = new ICAL.Timezone(zone);

function addEvent(uid, fill) {
  const component = new ICAL.Component('vevent');
  const event = new ICAL.Event(component);
  event.uid = uid;
  component.updatePropertyWithValue('dtstamp', ICAL.Time.fromDateTimeString('2024-05-01T00:00:00Z'));
  fill(event, component);
  calendar.addSubcomponent(component);
}

addEvent('berlin-lunch', (event) => {
  const start = ICAL.Time.fromData({ year: 2024, month: 6, day: 3, hour: 12, minute: 0 }, berlin);
  event.startDate = start;
  event.endDate = ICAL.Time.fromData({ year: 2024, month: 6, day: 3, hour: 13, minute: 30 }, berlin);
  event.summary = 'ベルリンの昼食会';
  event.location = 'Café Einstein, Unter den Linden';
});
addEvent('utc-review', (event) => {
  event.startDate = ICAL.Time.fromDateTimeString('2024-06-04T23:15:00Z');
  event.endDate = ICAL.Time.fromDateTimeString('2024-06-05T00:45:00Z');
  event.summary = '四半期の振り返りと来期の計画についての長い打ち合わせ（資料は共有フォルダにあります）';
  event.description = '議題: 予算; 人員, 日程\\確認\n二行目';
});
addEvent('monthly-day', (event, component) => {
  event.startDate = ICAL.Time.fromDateString('2024-06-12');
  event.endDate = ICAL.Time.fromDateString('2024-06-13');
  event.summary = '第二水曜の清掃';
  component.updatePropertyWithValue('rrule', ICAL.Recur.fromString('FREQ=MONTHLY;BYDAY=2WE;UNTIL=20240930'));
  component.updatePropertyWithValue('exdate', ICAL.Time.fromDateString('2024-07-10'));
});
addEvent('weekly-count', (event, component) => {
  event.startDate = ICAL.Time.fromDateTimeString('2024-06-06T09:00:00');
  event.endDate = ICAL.Time.fromDateTimeString('2024-06-06T09:30:00');
  event.summary = '朝会';
  component.updatePropertyWithValue('rrule', ICAL.Recur.fromString('FREQ=WEEKLY;COUNT=3'));
});

fs.writeFileSync(file, calendar.toString());
