import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { REFERENCED_QUESTIONS, questionRef } from './schedule-question-refs';

const file = (lang: string) => JSON.parse(readFileSync(resolve(process.cwd(), `shell/public/assets/orvane-live-26/i18n/${lang}.json`), 'utf8'));

describe("schedule questions' references", () => {
  it.each([
    ['d29', 'Section 80GG', 'http://site/act/section-80gg', 'Rule 11B', 'http://site/rules/rule-11b'],
    ['d33', 'Section 80CCD(2)', 'http://site/act/section-80ccd-2', undefined, undefined],
    ['g1', 'Section 115BAC(6)', 'http://site/act/section-115bac-6', 'Rule 21AG', 'http://site/rules/rule-21ag'],
  ])('%s refers to %s (%s), read with %s', (key, sec, secUrl, rule, ruleUrl) => {
    const r = questionRef(key, 'http://site/')!;
    expect([r.section?.desc, r.section?.url, r.rule?.desc, r.rule?.url]).toEqual([sec, secUrl, rule, ruleUrl]);
  });

  it('a question without a provision has no line', () => {
    expect(questionRef('s7', 'http://site')).toBeUndefined();
  });

  it.each(['en', 'hi'])('every tool tip has its text in %s', (lang) => {
    const master = file(lang).common.master;
    const keys = REFERENCED_QUESTIONS.map((k) => questionRef(k, '')!.info).filter((k): k is string => !!k);
    expect(keys.length).toBeGreaterThan(10);
    expect(keys.filter((k) => typeof master[k.replace('common.master.', '')] !== 'string')).toEqual([]);
  });
});
