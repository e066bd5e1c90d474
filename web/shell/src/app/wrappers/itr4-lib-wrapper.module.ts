import { NgModule } from '@angular/core';
import { CommonModule } from '@angular/common';
import { OrvaneForm4Module } from 'orvane-form4';

// Loads the ITR-4 library the first time its route is entered.
@NgModule({ imports: [CommonModule, OrvaneForm4Module] })
export class ITR4LibWrapperModule {}
