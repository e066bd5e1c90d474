import {
  ackPdfRequest, dscCheckRequest, filingTypeOf, itrvPdfRequest, modeRecorded, ReturnFacts, submissionPayload,
  verificationModeRecord,
} from './payloads';
import { exportFileName } from '../flow/export-name';

const facts = (o: Partial<ReturnFacts> = {}): ReturnFacts => ({
  formId: 'ITR1', pan: 'ABCDE1234F', assessmentYear: '2026', sectionCode: 11, capacity: 'S', verifierPan: 'ZZZZZ9999Z', ...o,
});

describe('submission payload', () => {
  it('keeps the header keys in order, ackNum last and only on submission', () => {
    const v = submissionPayload(facts(), '{"ITR":{}}');
    expect(Object.keys(v)).toEqual(['header', 'formData']);
    expect(Object.keys(v.header)).toEqual([
      'formName', 'mimeType', 'entityType', 'entityNum', 'ay', 'createdBy', 'filingTypeCd', 'filingMode', 'incomeTaxSecCd',
      'formCode', 'submittedBy', 'confirmedFlag',
    ]);
    const s = submissionPayload(facts(), 'x', 'ACK1');
    expect(Object.keys(s.header).at(-1)).toBe('ackNum');
    expect(JSON.stringify(s)).toBe(
      '{"header":{"formName":"ITR-1","mimeType":"json","entityType":"P","entityNum":"ABCDE1234F","ay":"2026","createdBy":"ABCDE1234F",' +
        '"filingTypeCd":"O","filingMode":"OF","incomeTaxSecCd":"11","formCode":"1","submittedBy":"SLF","confirmedFlag":"Y","ackNum":"ACK1"},' +
        '"formData":"x"}',
    );
  });

  it.each<[unknown, string]>([[11, 'O'], [12, 'O'], [17, 'R'], [21, 'U'], ['17', 'R'], ['21', 'U'], [undefined, 'O'], ['', 'O'], [170, 'O']])(
    'section %j files as %s', (sec, cd) => {
      expect(filingTypeOf(sec)).toBe(cd);
      expect(submissionPayload(facts({ sectionCode: sec }), '').header['filingTypeCd']).toBe(cd);
    });

  it.each([['ITR2', 'ITR-2', '2'], ['ITR4', 'ITR-4', '4']])('%s is %s, form code %s', (formId, name, code) => {
    const h = submissionPayload(facts({ formId }), '').header;
    expect([h['formName'], h['formCode']]).toEqual([name, code]);
  });

  it.each([['R', 'REP'], ['K', 'KRT'], ['', ''], [undefined, '']])('capacity %j submits as %j', (c, s) =>
    expect(submissionPayload(facts({ capacity: c }), '').header['submittedBy']).toBe(s));
});

describe('other request bodies', () => {
  it('DSC check in order, flag "N" when empty', () => {
    expect(JSON.stringify(dscCheckRequest(facts(), 'A1'))).toBe(
      '{"ay":"2026","ackNum":"A1","formCode":"1","flag44ab":"N","entityNum":"ABCDE1234F","loggedInUserId":"ABCDE1234F"}');
    expect(dscCheckRequest(facts({ flag44ab: 'Y' }), 'A1')['flag44ab']).toBe('Y');
  });

  it('records e-verify later and ITR-V in their key orders', () => {
    expect(Object.entries(verificationModeRecord('e-verify-later', facts(), 'A1'))).toEqual([
      ['serviceName', 'everifyLater'], ['panNumber', 'ABCDE1234F'], ['verifPan', 'ZZZZZ9999Z'], ['assessmntYr', '2026'],
      ['ackNum', 'A1'], ['formCd', '1'], ['moduleCode', 'ITR'], ['selectionFlag', 'L'], ['loggedInUserId', 'ABCDE1234F'],
    ]);
    expect(Object.keys(verificationModeRecord('verify-via-itrv', facts(), 'A1'))).toEqual([
      'serviceName', 'panNumber', 'verifPan', 'assessmntYr', 'ackNum', 'formCd', 'loggedInUserId',
    ]);
    expect(verificationModeRecord('verify-via-itrv', facts(), 'A1')['serviceName']).toBe('verifyThroughITRV');
  });

  it('asks for the PDFs in their key orders', () => {
    expect(JSON.stringify(ackPdfRequest(facts(), 'A1'))).toBe('{"ackNum":"A1","ay":"2026","loggedInUserId":"ABCDE1234F"}');
    expect(JSON.stringify(itrvPdfRequest(facts(), 'A1'))).toBe('{"ackNum":"A1","entitynum":"ABCDE1234F","ay":"2026","loggedInUserId":"ABCDE1234F"}');
  });

  it.each([
    ['{"messages":[{"code":"DATA_INSERTION_SUCCESS_FLAG"}]}', true],
    ['{"messages":[{"code":"X"},{"code":"DATA_INSERTION_SUCCESS_FLAG"}]}', false],
    ['{"messages":[]}', false],
    ['{}', false],
    ['oops', false],
  ])('mode recorded by %s: %s', (r, v) => expect(modeRecorded(r)).toBe(v));

  it('names the downloaded JSON after the PAN, year and local time', () => {
    const name = exportFileName('ABCDE1234F', '2026', new Date(2026, 11, 14, 2, 48, 13));
    expect(name).toBe('ABCDE1234F_upload_2026-2712-14-2026--2-48-13-AM.json');
  });
});
