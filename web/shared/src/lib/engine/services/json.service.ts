// The record service the forms' rules call. A thin shell over the engine
// core: one FormEngine per page life, shared through the statics.

import { Injectable } from '@angular/core';
import { FieldElement, FieldTable, JTreeNode } from '../types';
import { FormEngine } from '../engine';
import * as h from '../helpers';
import { checkBasic, getError, getWarning } from '../messages';
import { getMapKey, Titlex } from '../paths';
import { checkProperty, getAnyDataByKey, JsonObject, setAnyDataByKey } from '../record';
import { LookupTables } from '../lookups';

@Injectable({ providedIn: 'root' })
export class JSONService {
  static engine = new FormEngine({ assessmentYear: '2026', routingAy: '26', softwareId: '', digest: { key: '', iteration: 0 } });
  static lookups = LookupTables.fromData({ pinToState: { byState: {}, multi: [] }, countries: {}, trDTAA: [], ifsc: {} });

  static get serviceMap(): FieldTable {
    return JSONService.engine.fields;
  }
  static get jTree(): JTreeNode {
    return JSONService.engine.tree;
  }
  static setServiceMap(map: FieldTable, tree: JTreeNode): void {
    JSONService.engine.setServiceMap(map, tree);
  }

  get engine(): FormEngine {
    return JSONService.engine;
  }
  get internalJson(): JsonObject {
    return this.engine.record.internalJson;
  }
  set internalJson(v: JsonObject) {
    this.engine.record.internalJson = v;
  }
  get prefillJSON(): JsonObject {
    return this.engine.prefillJSON;
  }
  set prefillJSON(v: JsonObject) {
    this.engine.prefillJSON = v;
  }
  static get globalVariables(): Map<string, unknown> {
    return JSONService.engine.globalVariables;
  }
  get globalVariables(): Map<string, unknown> {
    return this.engine.globalVariables;
  }
  get NAEList(): Set<string> {
    return this.engine.NAEList;
  }

  getJsonDataByKey(key: string, jsonObj: unknown = ''): unknown {
    return this.engine.record.getJsonDataByKey(key, jsonObj);
  }
  getRawDataByKey(key: string, jsonObj: unknown = ''): unknown {
    return this.engine.record.getRawDataByKey(key, jsonObj);
  }
  setJsonDataByKey(key: string, value: unknown): void {
    this.engine.record.setJsonDataByKey(key, value);
  }
  deleteJSONDataBykey(key: string): void {
    this.engine.record.deleteJSONDataBykey(key);
  }
  getAnyDataByKey(path: string, obj: unknown): unknown {
    return getAnyDataByKey(path, obj);
  }
  setAnyDataByKey(path: string, value: unknown, obj: JsonObject): void {
    setAnyDataByKey(path, value, obj);
  }
  checkProperty(obj: unknown, key: string): boolean {
    return checkProperty(obj, key);
  }
  getPrefillDataByKey(path: string): unknown {
    return this.engine.getPrefillDataByKey(path);
  }
  getEnum(key: string) {
    return JSONService.serviceMap.get(getMapKey(key))?.Enum ?? new Map();
  }
  getUniqueEnum(currID: string, specialCondition: unknown, allowed: unknown, allA: unknown) {
    return this.engine.getUniqueEnum(currID, specialCondition, allowed, allA);
  }
  getSpecialEnumValue(type: string, key: unknown) {
    return JSONService.lookups.getSpecialEnumValue(type, key);
  }
  getSpecialEnum(id: string, type: string, key: unknown) {
    return JSONService.lookups.getSpecialEnum(id, type, key);
  }
  appendG(key: string, obj: unknown): void {
    h.appendG(this.engine.globalVariables, key, obj);
  }

  static checkBasic(elem: FieldElement, pattern: string, dataType: string, min: number, max: number) {
    return checkBasic(JSONService.serviceMap, elem, pattern, dataType, min, max);
  }
  static getMapKey = getMapKey;
  static Titlex = Titlex;
  static getError = getError;
  static getWarning = getWarning;
  static round = h.round;
  static floor = h.floor;
  static dateDiff = h.dateDiff;
  static month = h.month;
  static year = h.year;
  static checkPattern = h.checkPattern;
  static getLength = h.getLength;
  static outputCorrection = h.outputCorrection;
  static atob = h.atobText;
  static setOptions = h.setOptions;
  static addDays = h.addDays;
  static addMonths = h.addMonths;
  static monthFirstDay = h.monthFirstDay;
  static yearPlusOne = h.yearPlusOne;
  static isLastDayOfmonth = h.isLastDayOfmonth;
  static formatDate = h.formatDate;
  static reverseFormatDate = h.reverseFormatDate;
}
