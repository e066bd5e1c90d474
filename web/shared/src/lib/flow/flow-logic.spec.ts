import { describe, expect, it } from 'vitest';
import { maskAccountNo } from '../engine/pipes';
import { exportFileName, exportTimeText } from './export-name';
import { routeOfError, validationRows } from './validation-rows';
import { pagerState } from '../screens/generic-table';
import { assessmentYearText, declarationSentence, previewHeaderLines } from './verification-text';
import { JTreeNode } from '../engine/types';

describe('maskAccountNo', () => {
  it.each([
    [undefined, undefined],
    ['', undefined],
    ['123', '123'],
    ['1234', '1234'],
    ['12345', 'x234 5'],
    ['1234567890', 'xxxx xx78 90'],
    ['123456789012', 'xxxx xxxx 9012'],
    ['1234567890123456', 'xxxx xxxx xxxx 3456'],
    ['GB29NWBK60161331926819', 'xxxx xxxx xxxx xxxx xx68 19'],
    [12345678, 'xxxx 5678'],
  ])('%s shows as "%s"', (v, shown) => {
    expect(maskAccountNo(v)).toBe(shown);
  });
});

describe('export file name', () => {
  it.each([
    [new Date(2026, 11, 14, 2, 48, 13), '12-14-2026--2-48-13-AM'],
    [new Date(2026, 0, 5, 0, 3, 7), '1-5-2026--12-03-07-AM'],
    [new Date(2026, 6, 9, 12, 0, 0), '7-9-2026--12-00-00-PM'],
    [new Date(2026, 9, 31, 23, 59, 59), '10-31-2026--11-59-59-PM'],
  ])('%s', (d, text) => {
    expect(exportTimeText(d)).toBe(text);
  });

  it('puts the time right after the year, with no separator and no locale characters', () => {
    const name = exportFileName('ABCDE1234F', '2026', new Date(2026, 11, 14, 2, 48, 13));
    expect(name).toBe('ABCDE1234F_upload_2026-2712-14-2026--2-48-13-AM.json');
    expect(name).toMatch(/^[A-Za-z0-9_.-]+$/);
  });

  // The filer's own file of 13:06:43 on 16 December: the year pair once, then the time as month-day-year.
  it.each(['2026', '2026-27', 2026 as unknown as string])('a year given as %j names 2026-27 once, then a well-formed time', (ay) => {
    const name = exportFileName('ARVPK7412M', ay, new Date(2026, 11, 16, 13, 6, 43));
    expect(name).toBe('ARVPK7412M_upload_2026-2712-16-2026--1-06-43-PM.json');
    const m = /^([A-Z]{5}\d{4}[A-Z])_upload_(\d{4})-(\d{2})(\d{1,2})-(\d{1,2})-(\d{4})--(\d{1,2})-(\d{2})-(\d{2})-(AM|PM)\.json$/.exec(name);
    expect(m?.slice(2)).toEqual(['2026', '27', '12', '16', '2026', '1', '06', '43', 'PM']);
  });

  it('refuses a year without four digits instead of naming a file "_upload_-01"', () => {
    expect(() => exportFileName('P', '', new Date(2026, 0, 1))).toThrow(/assessment year/);
  });

  it('rolls the second year over a century', () => {
    expect(exportFileName('P', '2099', new Date(2026, 0, 1, 1, 1, 1))).toMatch(/^P_upload_2099-00/);
  });
});

describe('validation table', () => {
  it('numbers the rows from 1 in order', () => {
    const rows = validationRows([
      { path: 'pg', err: 'e1', fieldName: 'A', id: 'Pg.A', pageName: 'Page' },
      { path: 'pg/x', err: 'e2', fieldName: 'B', id: 'Pg.B', pageName: 'X' },
    ]);
    expect(rows).toEqual([
      { SNo: 1, FieldName: 'A', PageName: 'Page', Error_Description: 'e1', Path: 'pg', Id: 'Pg.A' },
      { SNo: 2, FieldName: 'B', PageName: 'X', Error_Description: 'e2', Path: 'pg/x', Id: 'Pg.B' },
    ]);
  });

  it.each([
    [1, 5, 12, { first: 1, last: 5, total: 12, pages: 3 }],
    [2, 5, 12, { first: 6, last: 10, total: 12, pages: 3 }],
    [3, 5, 12, { first: 11, last: 12, total: 12, pages: 3 }],
    [9, 5, 12, { first: 11, last: 12, total: 12, pages: 3 }],
    [1, 5, 0, { first: 0, last: 0, total: 0, pages: 1 }],
  ])('page %i of size %i over %i rows', (page, size, total, want) => {
    expect(pagerState(total, size, page)).toMatchObject(want);
  });

  const tree: JTreeNode = {
    mapId: '',
    jsonKey: '',
    relativeURL: '',
    children: [
      {
        mapId: 'Sched',
        jsonKey: 'NA',
        relativeURL: 'sched',
        children: [{ mapId: 'Sched.Rows', jsonKey: 'NA', relativeURL: 'sched_rows', children: [] }],
      },
    ],
  };

  it('leads from a row path to the page, a row page ending in :id', () => {
    const r = routeOfError('/foreturns-ay26/fo-orvane-form2', 'sched/sched_rows', tree, 'ITR2');
    expect(r.route).toBe('/foreturns-ay26/fo-orvane-form2/sched/sched_rows');
    expect(r.stack).toEqual(['/foreturns-ay26/fo-orvane-form2/sched', '/foreturns-ay26/fo-orvane-form2/sched/sched_rows']);
    expect(r.crumbs).toEqual([
      { label: 'itr2.form.labels.sched', url: '/foreturns-ay26/fo-orvane-form2/sched' },
      { label: 'itr2.form.labels.sched_rows', url: '/foreturns-ay26/fo-orvane-form2/sched/:id' },
    ]);
  });

  it('adds no crumb for a segment followed by a row index', () => {
    const r = routeOfError('/b', 'sched/Sched.Rows.3', tree, 'ITR2');
    expect(r.crumbs.map((c) => c.url)).toEqual(['/b/sched/:id']);
    // The row's page is named by its table, not by the row's id.
    expect(r.crumbs.map((c) => c.label)).toEqual(['itr2.form.labels.sched_rows']);
  });
});

describe('verification texts', () => {
  const t = (k: string) => `<${k}>`;
  const v = { name: 'Asha <b>Rao</b>', fatherName: 'Ravi', capacity: 'Self', pan: 'ABCDE1234F' };

  it('builds the sentence from the values as they are', () => {
    const s = declarationSentence('ITR1', v, t);
    expect(s).toBe(
      'I, Asha <b>Rao</b>, Son/Daughter of Ravi, <common.labels.solemnly_declare1> I further declare that I am making returns in my capacity as Self and I am also competent to make this return and verify it.  I am holding Permanent Account Number ABCDE1234F',
    );
  });

  it.each([
    ['ITR1', '19', false, 'declare1'],
    ['ITR2', '19', true, 'declare2'],
    ['ITR2', '11', false, 'declare2'],
    ['ITR4', '19', true, 'declare1'],
  ])('%s with section %s', (form, section, has92cd, key) => {
    const s = declarationSentence(form, v, t, section);
    expect(s.includes('declare_92cd')).toBe(has92cd);
    expect(s).toContain(`solemnly_${key}`);
  });

  it.each([
    ['ITR1', ['Form', 'ITR1', 'SAHAJ']],
    ['ITR2', ['Form', 'ITR2']],
    ['ITR4', ['Form', 'ITR4', 'SUGAM']],
  ])('header of %s', (f, lines) => {
    expect(previewHeaderLines(f)).toEqual(lines);
  });

  it('writes the assessment year as 2026-27', () => {
    expect(assessmentYearText('2026')).toBe('2026-27');
  });
});

import { accountPageBase, accountPageRoute, accountTypeText, flipRefund, viewsForeign, withoutEntry } from './bank-accounts';

describe('bank accounts', () => {
  it.each([
    ['/foreturns-ay26/fo-orvane-form1/personal_information', 'Personal_Information.Bank_Details.BankAccountDtls.AddtnlBankDetails', 'Personal_Information.Bank_Details.BankAccountDtls.AddtnlBankDetails.2',
      '/foreturns-ay26/fo-orvane-form1/personal_information/bank_details-bankaccountdtls-addtnlbankdetails/Personal_Information.Bank_Details.BankAccountDtls.AddtnlBankDetails.2'],
    ['/x/parta_gen1/', 'PartB_TTI.Refund.BankAccountDtls.ForeignBankDetails', 'PartB_TTI.Refund.BankAccountDtls.ForeignBankDetails.0',
      '/x/parta_gen1/refund-bankaccountdtls-foreignbankdetails/PartB_TTI.Refund.BankAccountDtls.ForeignBankDetails.0'],
  ])('account page of %s', (page, list, entry, want) => {
    expect(accountPageRoute(page, list, entry)).toBe(want);
  });

  it.each([
    ['/foreturns-ay26/fo-orvane-form1/personal_information', 'Personal_Information.Bank_Details', '/foreturns-ay26/fo-orvane-form1/personal_information'],
    ['/foreturns-ay26/fo-orvane-form2/partb_tti?x=1', 'PartA_GEN1', '/foreturns-ay26/fo-orvane-form2/parta_gen1'],
    ['/foreturns-ay26/fo-orvane-form3/partb_tti/', 'PartA_GEN', '/foreturns-ay26/fo-orvane-form3/parta_gen'],
  ])('the account pages of a panel on %s with root %s hang below %s', (url, root, want) => {
    expect(accountPageBase(url, root)).toBe(want);
  });

  it.each([
    ['PartB_TTI.Refund.BankAccountDtls.ForeignBankDetails', true],
    ['PartB_TTI.Refund.BankAccountDtls.AddtnlBankDetails', false],
  ])('%s views the foreign dialog: %s', (list, foreign) => {
    expect(viewsForeign(list)).toBe(foreign);
  });

  const TYPES = new Map([['SB', 'Savings Account'], ['NRO', ' Non Resident Account'], ['OTH', 'Other']]);
  it.each([
    ['', 'Other'],
    [undefined, 'Other'],
    ['SB', 'Savings Account'],
    ['NRO', 'Non Resident Account'],
  ])('account type %s reads as the form words it', (code, text) => {
    expect(accountTypeText(TYPES, code)).toBe(text);
  });

  it('flips the refund nomination and drops one entry', () => {
    expect(flipRefund('true')).toBe('false');
    expect(flipRefund(undefined)).toBe('true');
    expect(withoutEntry(['a', 'b', 'c'], 1)).toEqual(['a', 'c']);
  });
});
