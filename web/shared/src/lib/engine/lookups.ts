// The read-only lookup tables the forms' rules consult: PIN to state,
// country names, treaty countries, bank names by IFSC, issuers by ISIN.

export interface LookupData {
  pinToState: { byState: Record<string, number[]>; multi: Array<[number, string[]]> };
  countries: Record<string, string>;
  trDTAA: string[];
  ifsc: Record<string, string>;
  isin?: Record<string, string>;
}

export class LookupTables {
  private pins = new Map<number, string[]>();
  private countries = new Map<string, string>();
  private treaty = new Set<string>();
  private banks = new Map<string, string>();
  private isin = new Map<string, string>();

  static fromData(d: LookupData): LookupTables {
    const t = new LookupTables();
    for (const [code, pins] of Object.entries(d.pinToState.byState)) for (const p of pins) t.pins.set(p, [code]);
    for (const [pin, codes] of d.pinToState.multi) t.pins.set(pin, [...codes]);
    t.countries = new Map(Object.entries(d.countries));
    t.treaty = new Set(d.trDTAA);
    t.banks = new Map(Object.entries(d.ifsc));
    t.isin = new Map(Object.entries(d.isin ?? {}));
    return t;
  }

  /** Loads the data files through `fetchJson` (the page's HTTP client, or a file read in tests). */
  static async load(fetchJson: (name: string) => Promise<unknown>): Promise<LookupTables> {
    const [pinToState, countries, trDTAA, ifsc, isin] = await Promise.all(
      ['pin-to-state.json', 'countries.json', 'tr-dtaa.json', 'ifsc-banks.json', 'isin-sample.json'].map((n) =>
        fetchJson(n).catch(() => undefined),
      ),
    );
    return LookupTables.fromData({
      pinToState: (pinToState as LookupData['pinToState']) ?? { byState: {}, multi: [] },
      countries: (countries as Record<string, string>) ?? {},
      trDTAA: (trDTAA as string[]) ?? [],
      ifsc: (ifsc as Record<string, string>) ?? {},
      isin: isin as Record<string, string>,
    });
  }

  get pinCount(): number {
    return this.pins.size;
  }

  /** `getSpecialEnumValue` */
  getSpecialEnumValue(type: string, key: unknown): string | undefined {
    switch (type) {
      case 'state': {
        const codes = this.pins.get(Number(key));
        return codes && codes.length === 1 ? codes[0] : undefined;
      }
      case 'country':
        return this.countries.get(String(key)) ?? 'Not Applicable';
      case 'ifsc':
        return this.banks.get(String(key ?? '').substring(0, 4)) ?? '';
      case 'isin':
        return this.isin.get(String(key ?? '')) ?? '';
      case 'trDTAA':
        return this.treaty.has(String(key)) ? '90' : '91';
      default:
        return undefined;
    }
  }

  /** `getSpecialEnum`: for "state", every state code of the PIN. */
  getSpecialEnum(_id: string, type: string, key: unknown): string[] | undefined {
    if (type !== 'state') return undefined;
    const codes = this.pins.get(Number(key));
    return codes ? [...codes] : undefined;
  }
}
