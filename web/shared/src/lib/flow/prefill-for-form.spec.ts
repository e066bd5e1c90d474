import { adjustPrefillForForm, prefillTextForForm } from './prefill-for-form';

describe('pre-fill prepared for the chosen form', () => {
  it.each(['ITR1', 'ITR4'])('%s keeps other-source entries that are not TAX, and only TAX in the ZXQ list', (form) => {
    const doc = {
      form26as: { incomeDeductionsOthersInc: [{ othSrcNatureDesc: 'TAX' }, { othSrcNatureDesc: 'SAV' }] },
      incDeductionsOthIncZXQ: [{ othSrcNatureDesc: 'TAX', a: 1 }, { othSrcNatureDesc: 'SAV' }],
    };
    expect(adjustPrefillForForm(form, doc)).toEqual({
      form26as: { incomeDeductionsOthersInc: [{ othSrcNatureDesc: 'SAV' }] },
      incDeductionsOthIncZXQ: [{ othSrcNatureDesc: 'TAX', a: 1 }],
    });
  });

  it('ITR-3 keeps the first primary entry of each code and empties the last-filed list', () => {
    const doc = {
      form3CD: { NatOfBus: { NatureOfBusiness: [{ Code: '01001', n: 1 }, { Code: '01001', n: 2 }, { Code: '' }, { Code: '02001' }] } },
      lastFiledITR: { natOfBus: { NatureOfBusiness: [{ Code: '09001' }] } },
    };
    expect(adjustPrefillForForm('ITR3', doc)).toEqual({
      form3CD: { NatOfBus: { NatureOfBusiness: [{ Code: '01001', n: 1 }, { Code: '02001' }] } },
      lastFiledITR: { natOfBus: { NatureOfBusiness: [] } },
    });
  });

  it('ITR-3 without coded primary entries takes the last-filed list', () => {
    const doc = { lastFiledITR: { natOfBus: { NatureOfBusiness: [{ Code: 'A' }, { Code: 'A' }, { Code: 'B' }] } } };
    expect(adjustPrefillForForm('ITR3', doc)).toEqual({
      lastFiledITR: { natOfBus: { NatureOfBusiness: [] } },
      form3CD: { NatOfBus: { NatureOfBusiness: [{ Code: 'A' }, { Code: 'B' }] } },
    });
  });

  it('ITR-2 builds a salary breakdown where none holds an amount', () => {
    const doc = {
      form24q: {
        salaries: {
          salary: [
            { salarys: { salary: 500000 } },
            { salarys: { salary: 300000, natureOfSalary: { othersIncDtls: [{ othAmount: 10 }] }, valueOfPerquisites: 2000 } },
            {},
          ],
        },
      },
    };
    const out = adjustPrefillForForm('ITR2', doc).form24q.salaries.salary;
    expect(out[0].salarys.natureOfSalary).toEqual({ othersIncDtls: [{ othAmount: 500000 }] });
    expect(out[1].salarys.natureOfSalary).toEqual({ othersIncDtls: [{ othAmount: 10 }] });
    expect(out[1].salarys.natureOfPerquisites).toEqual({ othersIncDtls: [{ othAmount: 2000 }] });
    expect(out[2]).toEqual({ salarys: {} });
  });

  it('a text that does not parse stays as it was', () => {
    expect(prefillTextForForm('ITR1', 'not json')).toBe('not json');
  });
});
