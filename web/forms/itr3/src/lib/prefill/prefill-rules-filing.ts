// Filing details from the pre-fill: the refund bank flag, the section of
// filing (by the date against the return's own due date, unless the document
// names one), the representative's flag, the seventh-proviso rows and the
// decoded Aadhaar number.
import { decodeBase64Text } from 'orvane-shared/lib/form-kit/prefill-kit';
import { prefillReturnFileSec } from 'orvane-shared/lib/form-kit/prefill-steps';
import { auditDueDate, formDueDate } from 'orvane-shared/lib/return-facts/due-date';
import { residentCode } from 'orvane-shared/lib/return-facts/taxpayer';
import { AUDITS } from '../rules/interest/due-date';
import type { PrefillRule } from './prefill-rules-kit';
import { given, listAt } from './prefill-rules-kit';

const FS = 'PartA_GEN1.FilingStatus';
const PI = 'PartA_GEN1.PersonalInfo';
/** Updated returns are not prepared with this form. */
export const UPDATED_RETURN_SECTION = 21;

const bankFlag: PrefillRule = {
  name: 'lastFiledITR.foreignBankDetails',
  apply(run) {
    const foreign = run.t.read('lastFiledITR.foreignBankDetails');
    const resident = residentCode(String(run.t.read('lastFiledITR.filingStatus.ResidentialStatus')));
    // A non-resident with accounts abroad may take the refund there.
    const abroad = Array.isArray(foreign) && foreign.length > 0 && !resident;
    run.w.put('PartB_TTI.Refund.BankAccountDtls.BankDtlsFlag', abroad ? 'N' : 'Y', 'lastFiledITR.foreignBankDetails');
  },
};

const returnSection: PrefillRule = {
  name: 'filingStatus.returnFileSec',
  apply(run) {
    const { t, w } = run;
    // The audit answers are in the record by now: they set the due date.
    const due = t.recorded ? auditDueDate(AUDITS, (id) => t.recorded?.(id)) : formDueDate('ITR3');
    t.write(`${FS}.ReturnFileSec`, prefillReturnFileSec(t, w, due, UPDATED_RETURN_SECTION));
  },
};

const REP_KEYS = ['repName', 'repPAN', 'repAddress', 'repCapacity', 'aadhaarCardNo'];

const representative: PrefillRule = {
  name: 'assesseeRep',
  apply(run) {
    const rep = REP_KEYS.some((k) => given(run.t.read(`assesseeRep.${k}`)));
    run.w.put(`${FS}.AsseseeRepFlg`, rep ? 'Y' : 'N', 'assesseeRep');
  },
};

const PROVISO = 'filingStatus.clauseiv7provisio139iDtls';

/** Row i of the document stays row i: a row not answered "YES" keeps no nature. */
const seventhProviso: PrefillRule = {
  name: PROVISO,
  apply(run) {
    for (const [r, i] of listAt(run, PROVISO)) {
      if (r['clauseiv7provisio139iNature'] === 'YES') run.w.put(`${FS}.Clauseiv7provisio139iDtls.${i}.Clauseiv7provisio139iNature`, '3', `${PROVISO}.${i}`);
    }
  },
};

const aadhaar: PrefillRule = {
  name: 'personalInfo.aadhaarCardNo',
  apply(run) {
    const raw = run.t.read('personalInfo.aadhaarCardNo');
    const decoded = given(raw) ? decodeBase64Text(raw) : '';
    if (decoded === undefined) run.w.skip('personalInfo.aadhaarCardNo');
    else run.t.write(`${PI}.AadhaarCardNo`, decoded);
  },
};

export const FILING_RULES: readonly PrefillRule[] = [bankFlag, returnSection, representative, seventhProviso, aadhaar];
