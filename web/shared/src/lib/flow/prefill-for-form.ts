// The pre-fill document as the chosen form reads it, prepared on the start page.

const isObj = (v: unknown): boolean => !!v && typeof v === 'object' && !Array.isArray(v);

function oncePerCode(list: any[]): any[] {
  const seen = new Set<unknown>();
  return list.filter((e) => {
    const code = e?.Code;
    if (seen.has(code)) return false;
    seen.add(code);
    return true;
  });
}

/** A breakdown counts when one of its entries holds an amount above 0. */
function validBreakdown(b: any): boolean {
  const list = isObj(b) ? b.othersIncDtls : undefined;
  return Array.isArray(list) && list.some((e) => typeof e?.othAmount === 'number' && e.othAmount > 0);
}

/** Adjusts the parsed pre-fill in place for the chosen form. */
export function adjustPrefillForForm(form: string, doc: any): any {
  if (form === 'ITR1' || form === 'ITR4') {
    const f26 = doc.form26as;
    if (isObj(f26) && Array.isArray(f26.incomeDeductionsOthersInc)) {
      f26.incomeDeductionsOthersInc = f26.incomeDeductionsOthersInc.filter((e: any) => e?.othSrcNatureDesc !== 'TAX');
    }
    if (Array.isArray(doc.incDeductionsOthIncZXQ)) {
      doc.incDeductionsOthIncZXQ = doc.incDeductionsOthIncZXQ.filter((e: any) => e?.othSrcNatureDesc === 'TAX');
    }
  } else if (form === 'ITR3') {
    const primary: any[] = Array.isArray(doc.form3CD?.NatOfBus?.NatureOfBusiness) ? doc.form3CD.NatOfBus.NatureOfBusiness : [];
    const secondaryHolder: any = isObj(doc.lastFiledITR) && isObj(doc.lastFiledITR.natOfBus) ? doc.lastFiledITR.natOfBus : undefined;
    const secondary: any[] = Array.isArray(secondaryHolder?.NatureOfBusiness) ? secondaryHolder!.NatureOfBusiness : [];
    const coded = oncePerCode(primary.filter((e) => e?.Code !== undefined && e?.Code !== null && e?.Code !== ''));
    if (coded.length) {
      doc.form3CD.NatOfBus.NatureOfBusiness = coded;
      if (secondaryHolder) secondaryHolder.NatureOfBusiness = [];
    } else if (secondary.length) {
      if (!isObj(doc.form3CD)) doc.form3CD = {};
      if (!isObj(doc.form3CD.NatOfBus)) doc.form3CD.NatOfBus = {};
      doc.form3CD.NatOfBus.NatureOfBusiness = oncePerCode(secondary);
      secondaryHolder!.NatureOfBusiness = [];
    }
  } else if (form === 'ITR2') {
    const employers = doc.form24q?.salaries?.salary;
    if (Array.isArray(employers)) {
      for (const emp of employers) {
        if (!isObj(emp)) continue;
        if (!isObj(emp.salarys)) emp.salarys = {};
        const s = emp.salarys;
        for (const [block, amount] of [
          ['natureOfSalary', 'salary'],
          ['natureOfPerquisites', 'valueOfPerquisites'],
          ['natureOfProfitInLieuOfSalary', 'profitsinLieuOfSalary'],
        ]) {
          const v = Number(s[amount]);
          if (!validBreakdown(s[block]) && v > 0) s[block] = { othersIncDtls: [{ othAmount: s[amount] }] };
        }
      }
    }
  }
  return doc;
}

/** The start page's rewrite of the pre-fill text; a text that does not parse stays. */
export function prefillTextForForm(form: string, text: unknown): string {
  try {
    const doc = JSON.parse(String(text ?? ''));
    if (!isObj(doc)) return String(text ?? '');
    return JSON.stringify(adjustPrefillForForm(form, doc));
  } catch {
    return String(text ?? '');
  }
}
