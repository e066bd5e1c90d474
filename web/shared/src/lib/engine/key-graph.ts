// The field table's dependency lists as numbers: each key gets a number once
// per table, and each field record's AffectedIDs_Formula is kept as the
// numbers of its keys. Putting a recomputation's keys in layers then walks
// small integers and typed arrays instead of looking long keys up in maps,
// edge by edge (a change's few hundred keys list some ten thousand edges).

import { FieldMetaRecord, FieldTable } from './types';

/** A key's segments, and the key up to each of them. */
export interface KeyPrefixes {
  readonly segs: readonly string[];
  readonly prefixes: readonly string[];
}

/** Numbers of the keys of one field table (kept for the table's life). */
export class KeyGraph {
  private readonly numbers = new Map<string, number>();
  private readonly edges = new WeakMap<FieldMetaRecord, { list: readonly string[]; keys: Int32Array }>();
  private readonly splits = new Map<string, KeyPrefixes>();
  /** Scratch of `slots`: -1 everywhere between uses. */
  private slotArray = new Int32Array(0);

  /** How many keys are numbered so far. */
  get size(): number {
    return this.numbers.size;
  }

  /** The number of a key, given on first sight. */
  numberOf(key: string): number {
    let n = this.numbers.get(key);
    if (n === undefined) {
      n = this.numbers.size;
      this.numbers.set(key, n);
    }
    return n;
  }

  /** The numbers of the keys a record lists in AffectedIDs_Formula, in list order (worked out again when the list is replaced). */
  dependantsOf(meta: FieldMetaRecord): Int32Array {
    const list = meta.AffectedIDs_Formula ?? [];
    const kept = this.edges.get(meta);
    if (kept && kept.list === list && kept.keys.length === list.length) return kept.keys;
    const keys = Int32Array.from(list, (k) => this.numberOf(k));
    this.edges.set(meta, { list, keys });
    return keys;
  }

  /**
   * A key's segments and its prefixes, split once: the same strings each
   * time, so looking them up in the table does not hash new strings.
   */
  prefixesOf(key: string): KeyPrefixes {
    let split = this.splits.get(key);
    if (!split) {
      const segs = key.split('.');
      const prefixes: string[] = [];
      segs.forEach((s, i) => prefixes.push(i === 0 ? s : prefixes[i - 1] + '.' + s));
      split = { segs, prefixes };
      this.splits.set(key, split);
    }
    return split;
  }

  /**
   * A scratch array by key number, -1 for every key, at least as long as the
   * keys numbered so far. The caller puts back -1 wherever it wrote before
   * the next call.
   */
  slots(): Int32Array {
    if (this.slotArray.length < this.numbers.size) {
      this.slotArray = new Int32Array(Math.max(this.numbers.size, 2 * this.slotArray.length)).fill(-1);
    }
    return this.slotArray;
  }
}

const graphs = new WeakMap<FieldTable, KeyGraph>();

/** The key numbers of a field table. */
export function keyGraphOf(fields: FieldTable): KeyGraph {
  let graph = graphs.get(fields);
  if (!graph) {
    graph = new KeyGraph();
    graphs.set(fields, graph);
  }
  return graph;
}

